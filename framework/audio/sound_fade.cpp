/*
 * Runs a fade as one tween on the object's own clock, which moves only when `advanceTime` is
 * called.
 */
#include "framework/audio/sound_fade.h"

namespace framework {

SoundFade::SoundFade(std::shared_ptr<Channel> channel, std::string id, double seconds, double toVolume)
    : endVolume(toVolume), _channel(std::move(channel)), _id(std::move(id)) {
    _clock.tween(*this, seconds)
        .property(&SoundFade::volume, &SoundFade::setVolume, endVolume)
        .onComplete(this, [this] {
            dispatch(Events::EVT_COMPLETE);
            dispose();
        });
}

}  // namespace framework
