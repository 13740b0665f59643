/*
 * Breaks a text into lines and gives every glyph its place. breakLines cuts at newlines and, where
 * a width is set, asks firstLineLength how much of the rest of the paragraph fits. layOutText
 * needs all the lines before it places a glyph, because without a box they are aligned within the
 * longest.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double FIT_TOLERANCE = 1e-6;

struct Line {
    size_t begin;
    ShapedLine shaped;
};

/// How many characters of the paragraph go on its first line: whole words if any fits, and at least one character.
size_t firstLineLength(std::u32string_view paragraph, const Font& font, const TextFormat& format, double room) {
    const auto fits = [&](size_t length) {
        return font.shape(paragraph.substr(0, length), format).width <= room + FIT_TOLERANCE;
    };
    if (fits(paragraph.size())) return paragraph.size();

    size_t length = 0;
    for (size_t end = 1; end < paragraph.size(); ++end) {
        // A line may end before a space or after a hyphen. With room for "ab c", the text "ab cd"
        // gives 2.
        if (paragraph[end] != ' ' && paragraph[end - 1] != '-') continue;
        if (!fits(end)) break;
        length = end;
    }
    if (length > 0) return length;
    while (length + 1 < paragraph.size() && fits(length + 1)) ++length;
    // At least 1 keeps breakLines moving when not even one character fits; the minimum leaves an
    // empty paragraph at 0.
    return std::min(std::max<size_t>(length, 1), paragraph.size());
}

std::vector<Line> breakLines(std::u32string_view text, const Font& font, const TextFormat& format, double room) {
    std::vector<Line> lines;
    // The end of the text counts as a start too, so "a\n" gives two lines, the second one empty.
    for (size_t begin = 0; begin <= text.size();) {
        const std::u32string_view paragraph = text.substr(begin, text.find('\n', begin) - begin);
        const size_t length = std::isinf(room) ? paragraph.size() : firstLineLength(paragraph, font, format, room);
        lines.push_back({begin, font.shape(paragraph.substr(0, length), format)});
        // The newline or space at the break is dropped; any other character there begins the next
        // line.
        const bool breakTakesCharacter = length == paragraph.size() || paragraph[length] == ' ';
        begin += length + (breakTakesCharacter ? 1 : 0);
    }
    return lines;
}

double indent(HAlign align, double spare) {
    if (align == HAlign::Center) return spare / 2;
    return align == HAlign::Right ? spare : 0;
}

}  // namespace

TextLayout layOutText(std::u32string_view text, const Font& font, const TextFormat& format,
                      std::optional<double> boxWidth, bool wraps) {
    TextLayout layout;
    if (text.empty()) return layout;
    const auto lines = breakLines(text, font, format, wraps && boxWidth ? *boxWidth : INFINITY);
    for (const Line& line : lines) layout.width = std::max(layout.width, line.shaped.width);

    const double pitch = font.lineHeight(format.size) + format.leading;
    for (const Line& line : lines) {
        const Point start{indent(format.align, boxWidth.value_or(layout.width) - line.shaped.width),
                          layout.lines++ * pitch + font.baseline(format.size)};
        for (const Glyph& glyph : line.shaped.glyphs) {
            // A shaped line counts characters from its own start, so its beginning is added to
            // make them count from the start of the text.
            layout.glyphs.push_back({glyph.id, line.begin + glyph.character, start + glyph.at, glyph.advance});
        }
    }
    // No leading follows the last line: three lines with a pitch of 24 and a leading of 4 are 68
    // high.
    layout.height = layout.lines * pitch - format.leading;
    return layout;
}

}  // namespace platform
