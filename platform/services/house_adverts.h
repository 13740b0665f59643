#pragma once

#include "platform/audio/mixer.h"
#include "platform/clips/clip.h"
#include "platform/services/ad_service.h"

namespace platform {

/// The advert service that needs no network: it plays one shipped clip, with its sound, over the whole screen.
/// The clip is drawn about the middle of the stage, and has a child `close_btn` drawn about its own centre.
class HouseAdverts : public AdService {
public:
    enum FailureCode { UNREADABLE = 1, NOT_LOADED };

    /// `soundFile` lies below the asset folder.
    explicit HouseAdverts(std::string symbol = "Advert", std::string soundFile = "audio/advert.mp3")
        : _symbol(std::move(symbol)), _soundFile(std::move(soundFile)) {}

    void loadInterstitial(const AdRequest& request) override;
    bool interstitialLoaded() const override { return _loadedSound != nullptr; }
    void showInterstitial() override;

private:
    void _fail(FailureCode code, const std::string& why);
    void _layOut();
    void _resume();
    void _pause();
    void _close();

    std::string _symbol;
    std::string _soundFile;
    std::shared_ptr<const Sound> _loadedSound;
    std::shared_ptr<const Sound> _sound;
    std::shared_ptr<Channel> _channel;
    Weak<Clip> _clip;
};

}  // namespace platform
