/*
 * Draws text from pictures of characters, cut either from a texture that an XML description maps
 * out or from a small built-in set of dots. Both makers fill a `BitmapFace` and hand it to a
 * `BitmapFont`. `shape` scales the face's measures to the wanted size and lays the glyphs along
 * the line; `draw` then finds each picture by the character code that `shape` stored as the
 * glyph's id. Glyphs must therefore be drawn by a font that has their characters.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/core/error.h"
#include "platform/storage/xml.h"
#include "platform/text/font.h"

namespace platform {
namespace {

/// Everything is measured in the font picture's pixels.
struct BitmapFace {
    struct Character {
        Texture texture;
        Point offset;  ///< from the pen, on the top of the line
        double advance;
    };

    double size = 1;
    double lineHeight = 1;
    double base = 1;
    std::map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, double> kerning;
};

class BitmapFont : public Font {
public:
    explicit BitmapFont(BitmapFace face) : _face(std::move(face)) {}

    bool hasGlyph(char32_t character) const override { return _face.characters.contains(character); }
    double lineHeight(double size) const override { return _face.lineHeight * size / _face.size; }
    double baseline(double size) const override { return _face.base * size / _face.size; }

    ShapedLine shape(std::u32string_view line, const TextFormat& format) const override {
        const double scale = format.size / _face.size;
        ShapedLine result;
        for (size_t i = 0; i < line.size(); ++i) {
            // A character without a picture takes no room. The kerning below still pairs a
            // character with its direct neighbour in `line`, drawn or not.
            if (!hasGlyph(line[i])) continue;
            const auto kerning = i > 0 ? _face.kerning.find({line[i - 1], line[i]}) : _face.kerning.end();
            if (kerning != _face.kerning.end()) result.width += kerning->second * scale;
            // The letter spacing is added unscaled, after the last glyph too. With a face size of
            // 32, a size of 16 and a spacing of 1, an advance of 16 gives 16 * 0.5 + 1 = 9.
            const double advance = _face.characters.at(line[i]).advance * scale + format.letterSpacing;
            result.glyphs.push_back({line[i], i, {result.width, 0}, advance});
            result.width += advance;
        }
        return result;
    }

    void draw(Canvas& canvas, const DrawState& state, std::span<const Glyph> glyphs, const TextFormat& format,
              GlyphCache&) const override {
        for (const Glyph& glyph : glyphs) {
            const auto& [texture, offset, advance] = _face.characters.at(glyph.id);
            // Offsets count from the top of the line but glyphs sit on the baseline, so the base
            // comes off: with a base of 24 and an offset of 4, the picture starts 20 above the
            // baseline.
            const Rect area{offset.x, offset.y - _face.base, texture.region().width, texture.region().height};
            texture.draw(canvas, state, (area * (format.size / _face.size)).moved(glyph.at), format.color);
        }
    }

private:
    BitmapFace _face;
};

/// The characters from the space to the underscore, three dots by five: each octal digit is one row.
constexpr std::array<unsigned, 64> MINI_DOTS{
    000000, 022202, 055000, 057575, 036236, 051245, 025253, 022000, 012221, 042224, 005250, 002720, 000024,
    000700, 000002, 011244, 075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717,
    002020, 002024, 012421, 007070, 042124, 071302, 075743, 025755, 065656, 034443, 065556, 074647, 074644,
    034553, 055755, 072227, 011152, 055655, 044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216,
    072222, 055557, 055552, 055775, 055255, 055222, 071247, 032223, 044211, 062226, 025000, 000007};
constexpr int MINI_COLUMNS = 3;
constexpr int MINI_ROWS = 5;
constexpr int DOT = 4;  // pixels to a dot, which keeps it crisp when enlarged
// The extra column keeps neighbours apart: (3 + 1) * 4 = 16 pixels.
constexpr int MINI_CELL = (MINI_COLUMNS + 1) * DOT;

Picture drawMiniDots() {
    const Picture dot{DOT, DOT, std::vector<uint8_t>(size_t{DOT} * DOT * Picture::CHANNELS, 0xFF)};
    Picture picture = Picture::blank(MINI_CELL * MINI_DOTS.size(), MINI_ROWS * DOT);
    for (int index = 0; index < std::ssize(MINI_DOTS); ++index) {
        for (int bit = 0; bit < MINI_COLUMNS * MINI_ROWS; ++bit) {
            if ((MINI_DOTS[index] >> bit & 1) == 0) continue;
            // The lowest bit is the bottom right dot: bit 0 lands at x = 8, y = 16 of its cell,
            // and bit 14 at 0, 0.
            picture.paste(dot, index * MINI_CELL + (MINI_COLUMNS - 1 - bit % MINI_COLUMNS) * DOT,
                          (MINI_ROWS - 1 - bit / MINI_COLUMNS) * DOT);
        }
    }
    return picture;
}

}  // namespace

std::shared_ptr<Font> makeBitmapFont(const std::string& name, const Texture& texture, const XmlNode& xml) {
    const auto number = [&](const XmlNode* element, const char* attribute) {
        constexpr double LIMIT = 0x110000;
        const double value = element ? element->number(attribute) : NAN;
        // Negated so that NaN, which fails the comparison, throws as well. The limit also keeps
        // the cast to `char32_t` below in range, once the sign is dropped.
        if (!(std::abs(value) < LIMIT)) throw Error("font {}: '{}' is missing or is not a number", name, attribute);
        return value;
    };
    const auto character = [&](const XmlNode* element, const char* attribute) {
        return static_cast<char32_t>(std::abs(number(element, attribute)));
    };

    BitmapFace face{std::abs(number(xml.element("info"), "size")), number(xml.element("common"), "lineHeight"),
                    number(xml.element("common"), "base")};
    // Every scale divides by the size.
    if (face.size == 0) throw Error("font {}: it has no size", name);
    // Goes through all children of the root, so the names of the lists do not matter. A character
    // or pair given twice keeps its last entry.
    for (const XmlNode* list : xml.elements()) {
        for (const XmlNode* each : list->elements("char")) {
            const Rect region{number(each, "x"), number(each, "y"), number(each, "width"), number(each, "height")};
            face.characters[character(each, "id")] = {
                texture.sub(region), {number(each, "xoffset"), number(each, "yoffset")}, number(each, "xadvance")};
        }
        for (const XmlNode* each : list->elements("kerning")) {
            face.kerning[{character(each, "first"), character(each, "second")}] = number(each, "amount");
        }
    }
    return std::make_shared<BitmapFont>(std::move(face));
}

std::shared_ptr<Font> makeMiniFont() {
    const Texture dots(drawMiniDots());
    // This makes a size of 32, a line of 28 and a base of 24. The pictures start 4 down and are 20
    // high, so they end on the baseline.
    BitmapFace face{.size = 8 * DOT, .lineHeight = (MINI_ROWS + 2) * DOT, .base = (MINI_ROWS + 1) * DOT};
    for (char32_t character = ' '; character <= 'z'; ++character) {
        // Small letters share the capitals' pictures: 'a' gives 65 - 32 = 33, as 'A' does. Only
        // the backtick, at 96 - 32 = 64, falls past the table and is skipped.
        const size_t index = (character >= 'a' ? character - 'a' + 'A' : character) - ' ';
        if (index >= MINI_DOTS.size()) continue;
        const Rect region{static_cast<double>(index * MINI_CELL), 0, MINI_COLUMNS * DOT, MINI_ROWS * DOT};
        face.characters[character] = {dots.sub(region), {0, DOT}, MINI_CELL};
    }
    return std::make_shared<BitmapFont>(std::move(face));
}

}  // namespace platform
