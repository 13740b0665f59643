#include "game/screens/logos/car_pictures.h"

#include "framework/app/assets.h"
#include "framework/spritesheet/atlas_generator.h"
#include "framework/utils/gfx_path.h"
#include "game/data/custom_user_data.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/display/texture_atlas.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"

namespace game::logos {
namespace {

constexpr const char* FOLDER = "car/";
constexpr int FACTORS[]{1, 2, 4};

/// Reads the atlas as a screen would, and throws what that would throw.
void tryAtlas(const std::string& id, int factor) {
    const std::string folder = std::string(Statics::GFX_FOLDER) + FOLDER;
    const std::string stem = folder + id + GfxPath::marker(factor);
    const Path stored = Directories::inst().storage / Statics::ASSET_FOLDER;
    if (!isFile(stored / (stem + ".xml")) && !isFile(stored / (stem + ".png"))) return;

    const Path xmlFile = Assets::getFile(stem + ".xml");
    const XmlNode xml = XmlNode::parse(readText(xmlFile), xmlFile.string());
    const Path pictureFile = Assets::getFile(pathWithin(folder, xml.attribute("imagePath")));
    const TextureAtlas atlas(Texture(decodePng(readFile(pictureFile), pictureFile.string())), xml, xmlFile.string());
    if (!atlas.getTexture(id)) throw Error("{} has no region '{}'", xmlFile.string(), id);
}

}  // namespace

void discardUnreadableCarPictures() {
    for (int slot = 0; slot < ApplicationStatics::NUM_CARS; ++slot) {
        const std::string id = fmt::format("car{}", slot + 1);
        try {
            for (const int factor : FACTORS) tryAtlas(id, factor);
        } catch (const Error& error) {
            log::error("The picture of {} cannot be read, so its slot is emptied: {}", id, error.what());
            // The record goes first: a car without a picture would clear all the data.
            CustomUserData::inst().deleteCarData(slot);
            for (const int factor : FACTORS) AtlasGenerator::removeAtlas(FOLDER, id, factor);
        }
    }
}

}  // namespace game::logos
