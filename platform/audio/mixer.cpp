/*
 * Mixes the playing channels into one stereo buffer and retires those that have ended. `mix`, on
 * the output's thread, moves each channel forward and marks it ended; `advanceTime` later takes it
 * off the list and reports it. With no output, `advanceTime` moves the channels on itself. The
 * mutex guards the list and each listed channel's position, remaining plays and gain, while
 * volumes and the stop and end flags are atomic.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sdl/output.h"

namespace platform {
namespace {

constexpr float FULL_SCALE = 32768;
constexpr float GAIN_STEP = 1 / (0.005F * Mixer::RATE);  // from silent to full in five milliseconds

/// Leaves ordinary levels alone and bends loud ones, so that the sum of many sounds never clips.
float limited(float sample) {
    constexpr float KNEE = 0.8F;
    const float over = std::abs(sample) - KNEE;
    // A sample of 1.0 is 0.2 over the knee and becomes 0.8 + 0.2 * tanh(1), about 0.95.
    return over <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(over / (1 - KNEE)), sample);
}

}  // namespace

Channel::Channel(std::shared_ptr<const Sound> sound, double startSeconds, int plays, double volume)
    : _sound(std::move(sound)),
      _reader(*_sound),
      _position(std::max(startSeconds, 0.0) * _sound->rate),
      _playsLeft(std::max(plays, 1)) {
    setVolume(volume);
    // Settles a start beyond the end: 3 seconds into a 2-second sound with two plays begins 1
    // second into the second play, and with one play the channel has ended already.
    _skip(0);
}

void Channel::setVolume(double volume) { _volume = std::isfinite(volume) ? std::max(volume, 0.0) : 0; }

void Channel::_mixInto(std::span<float> stereo, float master) {
    const Sound& sound = *_sound;
    const float wanted = _stopped ? 0 : static_cast<float>(_volume) * master;
    if (_gain < 0) _gain = wanted;
    for (size_t out = 0; out < stereo.size() && !_ended; out += 2) {
        _gain += std::clamp(wanted - _gain, -GAIN_STEP, GAIN_STEP);
        const auto frame = static_cast<size_t>(_position);
        // Wraps round so that a repeat joins smoothly. An empty sound never gets here to divide by
        // zero, since the constructor's `_skip(0)` has ended it.
        const size_t next = (frame + 1) % sound.frames();
        const auto between = static_cast<float>(_position - static_cast<double>(frame));
        for (size_t side = 0; side < 2; ++side) {
            const auto at = [&](size_t index) -> float { return _reader.sample(index, side); };
            stereo[out + side] += std::lerp(at(frame), at(next), between) / FULL_SCALE * _gain;
        }
        _skip(static_cast<double>(sound.rate) / Mixer::RATE);
    }
    // A stopped channel stays in the mix until its gain has run down to zero, so that stopping
    // does not click.
    if (_stopped && _gain <= 0) _ended = true;
}

void Channel::_skip(double frames) {
    const auto length = static_cast<double>(_sound->frames());
    // An empty sound ends whatever its plays, as subtracting a length of 0 would never finish the
    // loop.
    for (_position += frames; _position >= length && !_ended; _position -= length)
        _ended = --_playsLeft == 0 || length == 0;
}

void Mixer::openOutput() { _output = openAudioOutput(*this); }

std::shared_ptr<Channel> Mixer::play(std::shared_ptr<const Sound> sound, double startSeconds, int plays,
                                     double volume) {
    // Counted before the lock is taken, because `channelsPlaying` takes the same mutex, which is
    // not recursive. Stopped channels that are still fading do not count.
    if (channelsPlaying() >= static_cast<int>(MAX_CHANNELS)) return nullptr;
    const std::scoped_lock lock(_mutex);
    return _channels.emplace_back(make<Channel>(std::move(sound), startSeconds, plays, volume));
}

int Mixer::channelsPlaying() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_channels, &Channel::playing));
}

void Mixer::advanceTime(double seconds) {
    std::vector<std::shared_ptr<Channel>> ended;
    {
        const std::scoped_lock lock(_mutex);
        for (auto& channel : _channels) {
            if (!_output) channel->_skip(seconds * channel->_sound->rate);
            // Without an output nothing runs the fade, so a stopped channel goes at once. Moving
            // it out leaves a null for the `erase` below.
            if (channel->_ended || (!_output && channel->_stopped)) ended.push_back(std::move(channel));
        }
        std::erase(_channels, nullptr);
    }
    // Sent after the lock is released: a listener that calls `play` would otherwise wait for it
    // forever.
    for (const auto& channel : ended) {
        if (!channel->_stopped) channel->dispatch(Channel::SOUND_COMPLETE);
    }
}

void Mixer::mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    const std::scoped_lock lock(_mutex);
    for (const auto& channel : _channels) channel->_mixInto(stereo, static_cast<float>(_volume));
    std::ranges::transform(stereo, stereo.begin(), limited);
}

}  // namespace platform
