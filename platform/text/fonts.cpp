#include "platform/text/fonts.h"

#include "platform/core/animatable.h"
#include "platform/text/font.h"

namespace platform {
namespace {

/// The screens ask for tight letters and lines; this much room makes them read well.
constexpr FontSpacing TEXT_SPACING{.extraAdvance = 0.10, .lineHeight = 1.6};

/// While the scale changes, how far the picture's own may be from it: one a little too small blurs a little, one too
/// large costs more pixels than it shows.
constexpr double ROUGHLY_LEAST = 0.6;
constexpr double ROUGHLY_MOST = 1.2;

}  // namespace

bool GlyphCache::wantsPicture(double scale, int64_t step) {
    if (step != lastStep || scale != lastScale) {
        // Drawn at another scale before the next step, as when the window of a waiting game is resized, the text keeps
        // that scale until a step at least: it is not moving. A frame that is late comes a few steps after the last.
        scaling = step > lastStep && step - lastStep <= MAX_CATCH_UP_STEPS && scale != lastScale;
        lastScale = scale;
        lastStep = step;
    }
    if (!texture) return true;
    const double ratio = scale / madeFor;
    return ratio < ROUGHLY_LEAST || ratio > ROUGHLY_MOST || (!scaling && ratio != 1);
}

std::optional<Rect> Font::ink(std::span<const Glyph> glyphs, const TextFormat& format) const {
    std::optional<Rect> ink;
    for (const Glyph& glyph : glyphs) {
        if (glyph.advance == 0) continue;
        const Rect cell{glyph.at.x, glyph.at.y - baseline(format.size), glyph.advance, lineHeight(format.size)};
        ink = ink ? ink->united(cell) : cell;
    }
    return ink;
}

std::string Fonts::registerBitmapFont(const std::string& name, const Texture& texture, const XmlNode& xml) {
    auto font = makeBitmapFont(name, texture, xml);
    _bitmapFonts[name] = std::move(font);
    return name;
}

void Fonts::unregisterBitmapFont(const std::string& name) { _bitmapFonts.erase(name); }

bool Fonts::hasBitmapFont(const std::string& name) const { return _bitmapFonts.contains(name); }

bool Fonts::hasGlyph(char32_t character) { return find(TEXT_FONT)->hasGlyph(character); }

std::shared_ptr<Font> Fonts::find(const std::string& name) {
    if (const auto registered = _bitmapFonts.find(name); registered != _bitmapFonts.end()) return registered->second;

    std::shared_ptr<Font>& font = _builtIn[name == TEXT_FONT || name == MINI_FONT ? name : ""];
    if (!font)
        font = name == MINI_FONT ? makeMiniFont() : makeOutlineFont(name == TEXT_FONT ? TEXT_SPACING : FontSpacing{});
    return font;
}

}  // namespace platform
