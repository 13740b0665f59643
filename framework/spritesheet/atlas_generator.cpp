/*
 * Keeps atlases of one region in the storage directory as a pair of files, an XML and a PNG, whose
 * common stem is the name plus the marker of the scale factor. Writing, removing, testing, reading
 * back and setting aside all get their paths from `storedFile`, so they agree on where a pair
 * stands. The XML gives the picture's own size even when the stored sides are enlarged to powers
 * of two, and reading back uses that size to drop the added margin. Trouble in writing is logged,
 * while a pair that cannot be read back raises an error.
 */
#include "framework/spritesheet/atlas_generator.h"

#include <cmath>

#include "framework/app/statics.h"
#include "framework/spritesheet/spritesheet_maker.h"
#include "framework/utils/gfx_path.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"

namespace framework {
namespace {

Path storedFile(const std::string& folder, const std::string& fileName) {
    return Directories::inst().storage / Statics::ASSET_FOLDER / Statics::GFX_FOLDER / folder / fileName;
}

/// A stored atlas's picture is the car's at most, which is not a tenth of this even when stored raw.
constexpr uintmax_t MAX_STORED_BYTES = uintmax_t{16} << 20;

/// Whether a region side of `region` pixels fits a picture side of `picture` pixels as the generator writes them, with
/// `FORCE_POWER_OF_2` set or not.
bool fitsSide(double region, int picture) {
    if (region == picture) return true;
    // Written as a negation so that NaN, which stands for a missing attribute, is refused too:
    // every comparison with it is false. The range also keeps the cast below defined.
    if (!(region >= 1 && region < picture)) return false;
    const auto side = static_cast<int>(region);
    // Only a whole number passes, and only with the very side that the writer would have chosen: a
    // region of 100 fits 128 but not 256, and a region of 1 fits 2.
    return side == region && picture == SpritesheetMaker::getNextPowerOfTwo(std::max(side, 2));
}

// The picture keeps its place at the top left, so the region's coordinates stay true. No side is
// made shorter than 2: a picture of 300 by 1 becomes 512 by 2.
Picture withPowerOfTwoSides(const Picture& picture) {
    const auto side = [](int length) { return SpritesheetMaker::getNextPowerOfTwo(std::max(length, 2)); };
    Picture enlarged = Picture::blank(side(picture.width), side(picture.height));
    enlarged.paste(picture, 0, 0);
    return enlarged;
}

}  // namespace

std::optional<std::string> AtlasGenerator::generateAtlas(const Picture& picture, const std::string& folder,
                                                         const std::string& name, std::optional<int> factor) {
    const int scale = factor.value_or(AppData::inst().contentScaleFactorIndex);
    const std::string stem = name + GfxPath::marker(scale);
    const Rect whole{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    XmlNode xml("TextureAtlas");
    xml.set("imagePath", stem + ".png");
    describeRegion(xml, name, whole, whole);

    try {
        // The old pair goes first and the new XML comes last: an XML that is found always has its own picture.
        removeAtlas(folder, name, scale);
        writeFile(storedFile(folder, stem + ".png"),
                  encodePng(FORCE_POWER_OF_2 ? withPowerOfTwoSides(picture) : picture));
        writeFile(storedFile(folder, stem + ".xml"), xml.toString());
        // The marker is left out here, though the stored files carry it: folder "gfx/" and name
        // "logo" give "gfx/logo.xml" at any factor.
        return folder + name + ".xml";
    } catch (const Error& error) {
        log::error("ERROR : AtlasGenerator : generateAtlas > {}", error.what());
        // The failure may have come between the two writes, so a picture without its XML may have
        // to go.
        removeAtlas(folder, name, scale);
        return std::nullopt;
    }
}

void AtlasGenerator::removeAtlas(const std::string& folder, const std::string& name, int factor) {
    // The XML goes first: if the removal breaks off in between, a lone picture is left and not an
    // XML without one.
    for (const char* extension : {".xml", ".png"})
        removeFile(storedFile(folder, name + GfxPath::marker(factor) + extension));
}

Path AtlasGenerator::storedXml(const std::string& folder, const std::string& name, int factor) {
    return storedFile(folder, name + GfxPath::marker(factor) + ".xml");
}

Path AtlasGenerator::storedPicture(const std::string& folder, const std::string& name, int factor) {
    return storedFile(folder, name + GfxPath::marker(factor) + ".png");
}

bool AtlasGenerator::isStored(const std::string& folder, const std::string& name, int factor) {
    return isPresent(storedXml(folder, name, factor)) || isPresent(storedPicture(folder, name, factor));
}

Picture AtlasGenerator::readStoredAtlas(const std::string& folder, const std::string& name, int factor) {
    const Path xmlFile = storedXml(folder, name, factor);
    const Path pictureFile = storedPicture(folder, name, factor);
    for (const Path& file : {xmlFile, pictureFile}) {
        if (!isPresent(file)) throw Error("{} is missing", file.string());
    }
    const XmlNode xml = XmlNode::parse(asText(readFile(xmlFile, MAX_STORED_BYTES)), xmlFile.string());
    // The XML must name the file with its marker, so a pair copied over from another factor
    // without changing the XML is refused.
    if (xml.name() != "TextureAtlas" || xml.attribute("imagePath") != pictureFile.filename().string())
        throw Error("{} does not name its picture {}", xmlFile.string(), pictureFile.filename().string());
    const auto regions = xml.elements();
    if (regions.size() != 1 || regions[0]->name() != "SubTexture" || regions[0]->attribute("name") != name)
        throw Error("{} does not hold the one region '{}'", xmlFile.string(), name);

    Picture picture = decodePng(readFile(pictureFile, MAX_STORED_BYTES), pictureFile.string());
    const XmlNode& region = *regions[0];
    // With NaN as the default, a missing size or position fails the tests below. The frame
    // attributes may be absent, since they default to no offset and the region's own size.
    const double width = region.number("width", NAN), height = region.number("height", NAN);
    const bool covers = region.number("x", NAN) == 0 && region.number("y", NAN) == 0 &&
                        region.number("frameX", 0) == 0 && region.number("frameY", 0) == 0 &&
                        region.number("frameWidth", width) == width && region.number("frameHeight", height) == height &&
                        fitsSide(width, picture.width) && fitsSide(height, picture.height);
    if (!covers)
        throw Error("{}: its region does not cover its picture, {} by {}", xmlFile.string(), picture.width,
                    picture.height);
    if (width == picture.width && height == picture.height) return picture;
    // Only an enlarged picture gets here. One of 128 by 64 whose region is 100 by 60 comes back as
    // 100 by 60, without the margin at the right and bottom.
    Picture passed = Picture::blank(static_cast<int>(width), static_cast<int>(height));
    passed.paste(picture, 0, 0);
    return passed;
}

std::vector<Path> AtlasGenerator::setAtlasAside(const std::string& folder, const std::string& name, int factor) {
    std::vector<Path> setAside;
    for (const Path& file : {storedXml(folder, name, factor), storedPicture(folder, name, factor)}) {
        if (!isPresent(file)) continue;
        // Caught for each file by itself, so that an XML that cannot be renamed does not keep the
        // picture from being set aside.
        try {
            setAside.push_back(platform::setAside(file));
        } catch (const Error& error) {
            log::error("{}", error.what());
        }
    }
    return setAside;
}

}  // namespace framework
