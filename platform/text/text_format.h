#pragma once

#include <string>

#include "platform/core/picture.h"

namespace platform {

/// The game's text face.
inline constexpr const char* TEXT_FONT = "cervoregular";
/// A small bitmap font that is always there.
inline constexpr const char* MINI_FONT = "mini";

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font = TEXT_FONT;  ///< any name that is not registered gives the text face with its ordinary spacing
    double size = 12;
    Color color = BLACK;
    bool bold = false;
    double letterSpacing = 0;  ///< added to every letter's advance, except in Arabic
    double leading = 0;        ///< added between lines
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
