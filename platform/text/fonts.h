#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/singletons.h"
#include "platform/display/texture.h"

namespace platform {

class Font;
class XmlNode;

/// The fonts that text fields can name.
class Fonts {
public:
    static Fonts& inst() { return singleton<Fonts>(); }

    /// Registers a font made of the "char" and "kerning" elements of `xml`, and answers the name that it now has.
    /// Throws an `Error` naming the font when they do not make sense.
    std::string registerBitmapFont(const std::string& name, const Texture& texture, const XmlNode& xml);
    void unregisterBitmapFont(const std::string& name);
    bool hasBitmapFont(const std::string& name) const;

    /// Whether the text face can show the character.
    bool hasGlyph(char32_t character);
    std::shared_ptr<Font> find(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<Font>> _bitmapFonts;
    std::map<std::string, std::shared_ptr<Font>> _builtIn;
};

}  // namespace platform
