#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/texture.h"
#include "platform/text/text_format.h"

namespace platform {

class XmlNode;

struct Glyph {
    uint32_t id = 0;       ///< means something to its font only
    size_t character = 0;  ///< the first character that it stands for
    Point at;              ///< on the baseline
    double advance = 0;
};

/// Glyphs from left to right, starting at x = 0.
struct ShapedLine {
    std::vector<Glyph> glyphs;
    double width = 0;
};

/// What a font keeps between two drawings of the same glyphs.
///
/// While their scale changes from step to step, as when a panel springs in, a picture that is roughly the right size
/// will do; once the scale rests for a step, a picture is made for it. A frame may be drawn more than once (recorded,
/// drawn in part, drawn whole to check it), so the choice is made once a step, and every drawing of the same step at
/// the same scale gets the same picture.
struct GlyphCache {
    /// Whether the picture has to be made again for a drawing at `scale`, in the frame clock's step `step`.
    bool wantsPicture(double scale, int64_t step);

    Texture texture;
    Point corner;
    double madeFor = 0;  ///< the scale of the drawing for which the texture was made
    double lastScale = 0;
    int64_t lastStep = -1;
    bool scaling = false;  ///< whether the scale of the last drawing differed from the one before it
};

class Font {
public:
    virtual ~Font() = default;

    virtual bool hasGlyph(char32_t character) const = 0;
    virtual double lineHeight(double size) const = 0;
    /// From the top of the line.
    virtual double baseline(double size) const = 0;
    virtual ShapedLine shape(std::u32string_view line, const TextFormat& format) const = 0;
    virtual void draw(Canvas& canvas, const DrawState& state, std::span<const Glyph> glyphs, const TextFormat& format,
                      GlyphCache& cache) const = 0;
    /// Where the glyphs leave ink, in the units of their places; nothing when none of them does. By default, their
    /// whole cells.
    virtual std::optional<Rect> ink(std::span<const Glyph> glyphs, const TextFormat& format) const;
};

/// How roomy an outline font is, in ems.
struct FontSpacing {
    double extraAdvance = 0;
    double lineHeight = 1.2;
};

/// The shipped text face, with the shipped Arabic face for what it lacks.
std::shared_ptr<Font> makeOutlineFont(FontSpacing spacing);
std::shared_ptr<Font> makeBitmapFont(const std::string& name, const Texture& texture, const XmlNode& xml);
std::shared_ptr<Font> makeMiniFont();

}  // namespace platform
