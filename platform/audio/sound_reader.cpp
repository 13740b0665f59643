#include "platform/audio/sound_reader.h"

#include <algorithm>

#include "platform/audio/mp3_decoder.h"
#include "platform/core/error.h"

namespace platform {
namespace {

/// Frames decoded at a time: about a tenth of a second.
constexpr size_t BLOCK_FRAMES = 4096;
constexpr std::array<int16_t, 2> SILENCE{};

}  // namespace

SoundReader::SoundReader(const Sound& sound) : _sound(sound) {
    if (!_sound.coded) return;
    _block.first = 0;
    _decodeNext();
    _start = std::exchange(_block, {.first = _block.end(_sound.channels)});
}

SoundReader::~SoundReader() = default;

int16_t SoundReader::sample(size_t frame, size_t side) {
    const auto channels = static_cast<size_t>(_sound.channels);
    if (!_sound.coded) return _sound.samples[frame * channels + side % channels];
    return _frame(frame)[side % channels];
}

const int16_t* SoundReader::_frame(size_t frame) {
    const int channels = _sound.channels;
    if (frame < _start.end(channels)) return &_start.samples[frame * channels];
    if (frame + 1 == _block.first) return _beforeBlock.data();
    if (frame < _block.first) {  // repeating: from the beginning again
        _decoder.reset();
        _block = {};
        _beforeBlock = {};
    }
    while (frame >= _block.end(channels)) {
        if (!_decodeNext()) return SILENCE.data();
    }
    return &_block.samples[(frame - _block.first) * channels];
}

bool SoundReader::_decodeNext() {
    const int channels = _sound.channels;
    if (!_block.samples.empty()) std::copy_n(_block.samples.end() - channels, channels, _beforeBlock.begin());
    _block.first = _block.end(channels);
    _block.samples.resize(BLOCK_FRAMES * channels);
    try {
        if (!_decoder) _decoder = std::make_unique<Mp3Decoder>(*_sound.coded, "a sound");
        _block.samples.resize(_decoder->read(_block.samples));
    } catch (const Error&) {
        // It was decoded whole once as it was read, so this cannot be; and the other sounds must go on.
        _block.samples.clear();
    }
    return !_block.samples.empty();
}

}  // namespace platform
