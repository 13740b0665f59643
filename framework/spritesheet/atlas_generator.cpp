#include "framework/spritesheet/atlas_generator.h"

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
        return folder + name + ".xml";
    } catch (const Error& error) {
        log::error("ERROR : AtlasGenerator : generateAtlas > {}", error.what());
        removeAtlas(folder, name, scale);
        return std::nullopt;
    }
}

void AtlasGenerator::removeAtlas(const std::string& folder, const std::string& name, int factor) {
    std::error_code ignored;
    for (const char* extension : {".xml", ".png"})
        std::filesystem::remove(storedFile(folder, name + GfxPath::marker(factor) + extension), ignored);
}

}  // namespace framework
