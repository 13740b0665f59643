#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// 0xRRGGBB.
using Color = uint32_t;
inline constexpr Color BLACK = 0x000000;
inline constexpr Color WHITE = 0xFFFFFF;

/// Pixels in memory: rows from the top, four bytes a pixel, with red, green and blue already multiplied by alpha.
struct Picture {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// A picture that is transparent all over.
    static Picture blank(int width, int height) {
        return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * CHANNELS)};
    }

    bool empty() const { return rgba.empty(); }
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
    /// 0xAARRGGBB, as stored.
    uint32_t argb(int x, int y) const {
        const uint8_t* p = at(x, y);
        return uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    /// Replaces the pixels under `source`, whose top left corner goes to (x, y). What falls outside is left out.
    void paste(const Picture& source, int x, int y);

    bool operator==(const Picture&) const = default;
};

/// `picture` at `width` by `height` pixels, each no larger than before and at least one: every new pixel is the average
/// of the old ones that it covers, in the measure that it covers them.
Picture shrunk(Picture picture, int width, int height);

}  // namespace platform
