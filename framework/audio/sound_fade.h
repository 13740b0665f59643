/*
 * Lets a volume change run as an animatable: an outer clock calls `advanceTime`, which drives the
 * private clock, whose tween reads and writes the channel through `volume` and `setVolume`.
 */
#pragma once

#include "framework/evt/events.h"
#include "platform/audio/mixer.h"
#include "platform/core/clock.h"

namespace framework {

/// Brings a channel's volume evenly to `endVolume`, and then sends `EVT_COMPLETE`.
class SoundFade : public EventDispatcher, public Animatable {
public:
    SoundFade(std::shared_ptr<Channel> channel, std::string id, double seconds, double toVolume);

    const std::shared_ptr<Channel>& channel() const { return _channel; }
    const std::string& id() const { return _id; }
    double volume() const { return _channel->volume(); }
    void setVolume(double volume) { _channel->setVolume(volume); }
    void advanceTime(double seconds) override { _clock.advanceTime(seconds); }

    const double endVolume;

private:
    // Shared ownership keeps the channel alive for as long as the fade exists.
    std::shared_ptr<Channel> _channel;
    std::string _id;
    Clock _clock;
};

}  // namespace framework
