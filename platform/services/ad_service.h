#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"

namespace platform {

struct AdRequest {
    std::string unit;
    std::vector<std::string> testDevices;
};

/// Loads and shows adverts. Its events come on the frame thread.
class AdService : public EventDispatcher {
public:
    static constexpr const char* INTERSTITIAL = "interstitial";

    struct Failure {
        std::string type;
        int code;
    };
    struct Reward {
        std::string type;
        int amount;
    };
    struct Diagnostic {
        std::string source, operation, message;
    };

    // These four carry the advert's type.
    static constexpr EventType<std::string> LOADED{"onAdLoaded"};
    static constexpr EventType<std::string> OPENED{"onAdOpened"};
    static constexpr EventType<std::string> CLOSED{"onAdClosed"};
    static constexpr EventType<std::string> LEFT_APP{"onAdLeftApp"};
    static constexpr EventType<Failure> FAILED{"onAdFailed"};
    /// Carries the size in words.
    static constexpr EventType<std::string> BANNER_MEASURED{"onBannerAdSizeReceived"};
    static constexpr EventType<Reward> REWARDED{"onDeliverReward"};
    static constexpr EventType<Diagnostic> DIAGNOSTIC{"onAdDiagnostic"};

    /// Ends in `LOADED` or `FAILED`.
    virtual void loadInterstitial(const AdRequest& request) = 0;
    virtual bool interstitialLoaded() const = 0;
    /// Uses up the loaded advert. Ends in `CLOSED` or `FAILED`.
    virtual void showInterstitial() = 0;
};

}  // namespace platform
