/*
 * Reads and writes the XML entries that name the regions of a texture, and looks those regions up
 * by name or prefix. The constructor checks each entry against the texture before `sub` turns it
 * into a texture that shares the sheet.
 */
#include "platform/display/texture_atlas.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/storage/xml.h"

namespace platform {
namespace {

constexpr double MAX_FRAME_SIDE = 1 << 16;

// Every test is phrased as what must hold, so a NaN in `inner` fails it, as a negative size does.
bool liesIn(const Rect& inner, const Rect& outer) {
    return inner.width >= 0 && inner.height >= 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

}  // namespace

void describeRegion(XmlNode& atlas, const std::string& name, const Rect& region, const Rect& frame) {
    XmlNode& entry = atlas.append("SubTexture").set("name", name);
    entry.set("x", region.x).set("y", region.y).set("width", region.width).set("height", region.height);
    entry.set("frameX", frame.x).set("frameY", frame.y).set("frameWidth", frame.width).set("frameHeight", frame.height);
}

TextureAtlas::TextureAtlas(Texture texture, const XmlNode& xml, std::string_view fileName)
    : _texture(std::move(texture)) {
    // Starts at 0, 0 because entries count from the corner of the texture, which may itself be a
    // part of a sheet.
    const Rect whole{0, 0, _texture.region().width, _texture.region().height};
    for (const XmlNode* entry : xml.elements("SubTexture")) {
        const Rect region{entry->number("x"), entry->number("y"), entry->number("width"), entry->number("height")};
        const Rect frame{entry->number("frameX"), entry->number("frameY"), entry->number("frameWidth", region.width),
                         entry->number("frameHeight", region.height)};
        if (!liesIn(region, whole) || !liesIn(frame, whole.inflated(MAX_FRAME_SIDE, MAX_FRAME_SIDE))) {
            throw Error("{}: the region '{}' does not lie in its picture", fileName, entry->attribute("name"));
        }
        // A later entry of the same name replaces the earlier one.
        _regions[entry->attribute("name")] = _texture.sub(region, frame);
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures;
    // Names are ordered character by character, so "walk10" comes before "walk2".
    for (const auto& [name, texture] : _regions) {
        if (name.starts_with(prefix)) textures.push_back(texture);
    }
    return textures;
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> names;
    for (const auto& [name, texture] : _regions) names.push_back(name);
    return names;
}

void TextureAtlas::_dispose() {
    _regions.clear();
    // Textures handed out earlier share ownership of the sheet and go on working.
    _texture = {};
    Object::_dispose();
}

}  // namespace platform
