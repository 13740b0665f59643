#pragma once

#include <optional>

#include "platform/text/font.h"

namespace platform {

/// A text broken into lines, with every glyph placed from the top left of the whole.
struct TextLayout {
    std::vector<Glyph> glyphs;
    int lines = 0;
    double width = 0;  ///< of the longest line
    double height = 0;
};

/// Lines are aligned within `boxWidth`, or within the longest of them when there is none; `wraps` breaks them to fit
/// it.
TextLayout layOutText(std::u32string_view text, const Font& font, const TextFormat& format,
                      std::optional<double> boxWidth, bool wraps);

}  // namespace platform
