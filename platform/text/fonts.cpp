#include "platform/text/fonts.h"

#include "platform/text/font.h"

namespace platform {
namespace {

/// The screens ask for tight letters and lines; this much room makes them read well.
constexpr FontSpacing TEXT_SPACING{.extraAdvance = 0.10, .lineHeight = 1.6};

}  // namespace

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
