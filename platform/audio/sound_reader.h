#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/sound.h"

namespace platform {

class Mp3Decoder;

/// Gives one playing of a sound its samples: from memory, or, for a sound that is kept coded, by decoding as it goes.
/// Frames are asked for in order, each at most one beyond the last, and may start again from the first.
class SoundReader {
public:
    explicit SoundReader(const Sound& sound);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    /// Of the left or right side: a mono sound gives the same to both.
    int16_t sample(size_t frame, size_t side);

private:
    /// Decoded frames from `first` on.
    struct Block {
        size_t first = 0;
        std::vector<int16_t> samples;
        size_t end(int channels) const { return first + samples.size() / channels; }
    };

    const int16_t* _frame(size_t frame);
    /// Answers whether there was more.
    bool _decodeNext();

    const Sound& _sound;
    std::unique_ptr<Mp3Decoder> _decoder;  ///< made as it is needed
    Block _start;  ///< kept, so that a sound that repeats need not be decoded again from its beginning at every turn
    Block _block;
    std::array<int16_t, 2> _beforeBlock{};  ///< the frame before `_block`, which is asked for with the block's first
};

}  // namespace platform
