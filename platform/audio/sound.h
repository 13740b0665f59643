#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Decoded samples, ready to play, or a long sound that stays coded and is decoded as it plays. A default one is empty,
/// and ends as soon as it is played.
struct Sound {
    int channels = 1;
    int rate = 44100;
    std::vector<int16_t> samples;  ///< interleaved
    /// Of a sound that stays coded: its MP3, and how many frames that gives.
    std::shared_ptr<const std::vector<uint8_t>> coded;
    size_t codedFrames = 0;

    size_t frames() const { return coded ? codedFrames : samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

/// Throws an `Error` that names `fileName` when the bytes hold no MP3 sound.
Sound decodeMp3(std::span<const uint8_t> bytes, std::string_view fileName);
/// The same for a short sound. A long one, such as music, stays coded: decoded, it would take ten times the memory.
Sound readMp3(std::vector<uint8_t> bytes, std::string_view fileName);
/// Takes all the bytes as little-endian samples: unsigned when `bits` is 8, signed when it is 16.
Sound decodePcm(std::span<const uint8_t> bytes, int channels, int rate, int bits);

/// A sound library holds named MP3 sounds and no code: for each, a line "<size> <name>" and then that many bytes.
inline constexpr std::string_view SOUND_LIBRARY_EXTENSION = ".pak";
/// Throws an `Error` that names `fileName` when the library is malformed or has no such sound.
Sound decodeFromLibrary(std::span<const uint8_t> library, std::string_view name, std::string_view fileName);

}  // namespace platform
