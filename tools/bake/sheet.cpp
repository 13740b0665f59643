/*
 * Packs named rasters into one atlas picture and describes their regions in XML. Entries are first
 * collected with their ink trimmed, unless they are tiles. pack() then tries a range of heights,
 * keeps the layout of least area and pastes the pictures at full factor. Each entry's place is
 * stored in units during packing, and xml() scales it to the factor asked for, so it has to run
 * after pack().
 */
#include "tools/bake/sheet.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/display/texture_atlas.h"
#include "platform/storage/packer.h"
#include "platform/storage/png.h"

namespace bake {
namespace {

constexpr int MAX_SIDE = MAX_PICTURE_SIDE / FULL_FACTOR;
/// Units around every region that repeat its edge, so that neither filtering nor mipmaps reach a neighbour.
constexpr int PADDING = 2;

Size paddedSize(const Rect& box) {
    return {static_cast<int>(box.width) + 2 * PADDING, static_cast<int>(box.height) + 2 * PADDING};
}

void pasteWithEdges(Picture& sheet, const Picture& picture, Point corner) {
    constexpr int EDGE = PADDING * FULL_FACTOR;
    for (int y = -EDGE; y < picture.height + EDGE; ++y) {
        for (int x = -EDGE; x < picture.width + EDGE; ++x) {
            // Clamping makes the margin repeat the nearest edge pixel: column -1 reads column 0,
            // and column `width` reads `width - 1`.
            std::copy_n(picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1)),
                        Picture::CHANNELS, sheet.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y));
        }
    }
}

}  // namespace

void AtlasSheet::add(const std::string& name, const Raster& raster, bool tile) {
    // The untrimmed box is kept beside the ink, because xml() needs both to say how much was cut
    // away.
    _entries.push_back({name, raster.box, tile ? raster : trimmed(raster)});
}

void AtlasSheet::pack() {
    constexpr int STEP = 8;
    int bestHeight = 0;
    // One more than the largest possible area, so that a layout filling the whole sheet still
    // beats it.
    int bestArea = MAX_SIDE * MAX_SIDE + 1;
    for (int height = STEP; height <= MAX_SIDE; height += STEP) {
        const auto size = _tryPacking(height);
        // The area compared is the one really used, not the one offered. On a tie the lower height
        // stays.
        if (!size || size->width * size->height >= bestArea) continue;
        bestHeight = height;
        bestArea = size->width * size->height;
    }
    if (bestHeight == 0)
        throw Error("its pictures, each with {} units around it, do not fit into {} by {} units", PADDING, MAX_SIDE,
                    MAX_SIDE);

    // Each successful try overwrites the places of all entries, so the best height is packed again
    // to bring its layout back before pasting.
    const Size size = *_tryPacking(bestHeight);
    _picture = Picture::blank(size.width * FULL_FACTOR, size.height * FULL_FACTOR);
    for (const Entry& entry : _entries) pasteWithEdges(_picture, entry.ink.picture, entry.place * FULL_FACTOR);
}

XmlNode AtlasSheet::xml(const std::string& imagePath, int factor) const {
    XmlNode atlas("TextureAtlas");
    atlas.set("imagePath", imagePath);
    for (const auto& [name, box, ink, place] : _entries) {
        // The second rectangle is the untrimmed box seen from the ink's corner: a box from 0 whose
        // ink starts at 3 begins at -3.
        describeRegion(atlas, name, Rect{place.x, place.y, ink.box.width, ink.box.height} * factor,
                       box.moved(-ink.box.topLeft()) * factor);
    }
    return atlas;
}

std::optional<Size> AtlasSheet::_tryPacking(int height) {
    RectanglePacker packer({MAX_SIDE, height});
    for (int i = 0; i < std::ssize(_entries); ++i) packer.insert(i, paddedSize(_entries[i].ink.box));
    const auto placed = packer.pack();
    // Leaves before any place is written when something did not fit.
    if (placed.size() < _entries.size()) return std::nullopt;

    // Starts at 1 by 1 so that a sheet without entries still has a size.
    Size used{1, 1};
    for (const auto& [index, x, y] : placed) {
        const Size size = paddedSize(_entries[index].ink.box);
        // The place is the corner of the ink, inside its padding: a slot at 0 puts the ink at 2.
        _entries[index].place = {1.0 * x + PADDING, 1.0 * y + PADDING};
        used = {std::max(used.width, x + size.width), std::max(used.height, y + size.height)};
    }
    return used;
}

}  // namespace bake
