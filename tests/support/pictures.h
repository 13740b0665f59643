#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "platform/core/picture.h"

namespace tests {

inline constexpr uint32_t CLEAR = 0;
inline constexpr uint32_t INK = 0xFF000000, PAPER = 0xFFFFFFFF;
inline constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

/// Rows of premultiplied 0xAARRGGBB, each of which becomes a square of `side` pixels.
platform::Picture blocks(std::initializer_list<std::initializer_list<uint32_t>> rows, int side = 1);

/// Matches 0xAARRGGBB give or take rounding, which differs between graphics drivers.
testing::Matcher<uint32_t> isColor(uint32_t argb, int tolerance = 2);

}  // namespace tests
