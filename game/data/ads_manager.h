#pragma once

#include "game/prelude.h"
#include "platform/services/ad_service.h"

namespace game {

/// Loads a video advert at the start of every race, and shows it afterwards when one is due. It uses the `AdService`
/// that has been installed as the singleton, or else the game's own. A development run has no adverts.
class AdsManager : public EventDispatcher {
public:
    static constexpr EventType<> EVENT_VIDEO_CLOSED{"onVideoClosed"};
    static constexpr EventType<> EVENT_VIDEO_LOAD_FAILED{"onVideoLoadFailed"};

    static AdsManager& inst();

    void requestVideo();
    /// Whether an advert is both due and loaded.
    bool isVideo() const;
    /// Does nothing, and answers false, unless `isVideo`.
    bool displayVideo();

protected:
    void _init() override;

private:
    bool _live() const;
    void _listenToService();

    Weak<AdService> _service;
};

}  // namespace game
