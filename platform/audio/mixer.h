#pragma once

#include <atomic>
#include <mutex>

#include "platform/audio/sound.h"
#include "platform/audio/sound_reader.h"
#include "platform/core/event.h"
#include "platform/core/singletons.h"

namespace platform {

/// One playing of a sound. It plays on whether or not anybody holds it.
class Channel : public EventDispatcher {
public:
    /// After its last repetition, on the frame loop. A channel that was stopped does not send it.
    static constexpr EventType<> SOUND_COMPLETE{"soundComplete"};

    Channel(std::shared_ptr<const Sound> sound, double startSeconds, int plays, double volume);

    double volume() const { return _volume; }
    void setVolume(double volume);
    void stop() { _stopped = true; }
    bool playing() const { return !_stopped && !_ended; }

private:
    friend class Mixer;

    void _mixInto(std::span<float> stereo, float master);
    void _skip(double frames);

    std::shared_ptr<const Sound> _sound;
    SoundReader _reader;
    std::atomic<double> _volume = 0;
    std::atomic<bool> _stopped = false;
    std::atomic<bool> _ended = false;
    // These belong to whoever holds the mixer's lock.
    double _position;
    int _playsLeft;
    float _gain = -1;  ///< follows the volume gently, so that no change clicks; negative before the first sample
};

/// Adds up the channels. Until `openOutput` succeeds it is silent, and sounds last as long as they would have.
class Mixer {
public:
    static constexpr int RATE = 44100;
    static constexpr size_t MAX_CHANNELS = 32;

    static Mixer& inst() { return singleton<Mixer>(); }

    /// Plays through the machine's audio device from now on. Without one, it says so in the log.
    void openOutput();
    /// Null when every channel is taken.
    std::shared_ptr<Channel> play(std::shared_ptr<const Sound> sound, double startSeconds, int plays, double volume);
    int channelsPlaying() const;

    /// Over all sounds.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    /// Reports the channels that have ended.
    void advanceTime(double seconds);
    /// Fills the buffer with what comes next, left and right in turn. The output calls it from its own thread.
    void mix(std::span<float> stereo);

private:
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<Channel>> _channels;
    std::atomic<double> _volume = 1;
    std::shared_ptr<void> _output;  ///< last, so that it stops calling `mix` before anything else goes
};

}  // namespace platform
