#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/display/texture.h"

namespace platform {

class XmlNode;

/// Adds to atlas XML the entry of one region. `frame` is the untrimmed picture, measured from the corner of the region.
void describeRegion(XmlNode& atlas, const std::string& name, const Rect& region, const Rect& frame);

/// Named regions of one texture. Disposing of it lets the sheet go as soon as no image shows it.
class TextureAtlas : public Object {
public:
    explicit TextureAtlas(Texture texture) : _texture(std::move(texture)) {}
    /// Takes the "SubTexture" elements of `xml`. Throws an `Error` naming `fileName` for one that does not lie in the
    /// texture.
    TextureAtlas(Texture texture, const XmlNode& xml, std::string_view fileName = "atlas");

    const Texture& texture() const { return _texture; }
    /// Empty when there is no such region.
    Texture getTexture(std::string_view name) const;
    /// Those that begin with `prefix`, in name order.
    std::vector<Texture> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> names() const;

protected:
    void _dispose() override;

private:
    Texture _texture;
    std::map<std::string, Texture, std::less<>> _regions;
};

}  // namespace platform
