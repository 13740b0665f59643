/*
 * Builds small test pictures from grids of colours and compares colours channel by channel. Both
 * take 0xAARRGGBB apart with the same table of shifts.
 */
#include "tests/support/pictures.h"

#include <fmt/core.h>

#include <algorithm>

namespace tests {
namespace {

constexpr std::array SHIFTS{16, 8, 0, 24};  // of red, green, blue and alpha

int channel(uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 0xFF); }

// The tolerance holds for each channel by itself: with 2, 0xFF000000 matches 0xFF020202 but not
// 0xFF000003.
MATCHER_P2(IsColor, wanted, tolerance, fmt::format("is about {:08X}", wanted)) {
    *result_listener << fmt::format("which is {:08X}", arg);
    return std::ranges::all_of(
        SHIFTS, [&](int shift) { return std::abs(channel(arg, shift) - channel(wanted, shift)) <= tolerance; });
}

}  // namespace

// The first row sets the width, so there must be one, and no other may be shorter. With a side of
// 2, pixels 0 and 1 come from the first colour, 2 and 3 from the second.
platform::Picture blocks(std::initializer_list<std::initializer_list<uint32_t>> rows, int side) {
    platform::Picture picture{static_cast<int>(rows.begin()->size()) * side, static_cast<int>(rows.size()) * side};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            for (const int shift : SHIFTS)
                picture.rgba.push_back(channel(rows.begin()[y / side].begin()[x / side], shift));
        }
    }
    return picture;
}

testing::Matcher<uint32_t> isColor(uint32_t argb, int tolerance) { return IsColor(argb, tolerance); }

}  // namespace tests
