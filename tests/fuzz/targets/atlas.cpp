// An atlas's XML and its picture: as a screen reads a shipped one, and as the stored pair of a car, whose pictures are
// mended at start and checked again by the logos screen, so that no screen meets one that it cannot read and nothing
// but that one car is ever lost for it.
//
// The input is the XML, then the PNG from its signature on. The pair is stored as the first car's, at every factor
// that the first byte's low bits choose, for a save that has a sound car in that slot and another beside it; the next
// two bits choose the factor of the display, and the bit after them whether the other factors hold a sound picture of
// the car, as the workshop leaves them, or nothing.

#include "framework/app/assets.h"
#include "framework/screendata/resource_items.h"
#include "framework/spritesheet/atlas_generator.h"
#include "framework/spritesheet/atlas_texture.h"
#include "framework/utils/gfx_path.h"
#include "game/data/custom_user_data.h"
#include "game/screens/logos/car_pictures.h"
#include "game/screens/translation/translation.h"
#include "platform/core/error.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"
#include "tests/fuzz/support.h"
#include "tests/game/saved_car.h"

using namespace platform;
using namespace framework;

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr int FACTORS[]{1, 2, 4};
constexpr uint8_t OTHER_SIZES_SOUND = 0x20;

bool isThere(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

game::CarData soundCar() {
    game::CarData car{.character = "nibbet", .offSet = {4, 8.5}};
    car.wheelDatas.push_back({.typeIndex = 2, .radius = 20, .stageOffSet = {40, 60}});
    car.wheelDatas.push_back({.typeIndex = 2, .radius = 20, .stageOffSet = {150, 60}});
    return car;
}

/// The descriptor entry of a car's atlas, read as a screen reads it at the factor of the display.
std::shared_ptr<AtlasData> entryAsScreen(const std::string& id, int factor) {
    AppData::inst().contentScaleFactorIndex = factor;
    return make<AtlasData>(XmlNode::parse(fmt::format(R"(<atlas id="{0}">car/{0}.xml</atlas>)", id), "descriptor"));
}

/// Builds the atlas as a screen would, and gives the region that the gallery shows.
Texture readAsScreen(const std::string& id, int factor) {
    const auto item = entryAsScreen(id, factor);
    const Path& file = item->pictureFile;
    const auto picture = std::make_shared<const Picture>(decodePng(readFile(file), file.string()));
    const auto atlas =
        make<AtlasTexture>(Texture(std::make_shared<Sheet>(picture), item->scale), *item->xml, item->xmlPath);
    return atlas->getTexture(id);
}

/// The logos screen's check of the first car's atlas, which it makes only when the atlas's picture loaded. Gives
/// whether it was made.
bool checkAsLogosScreen(int factor) {
    const auto item = entryAsScreen("car1", factor);
    try {
        decodePng(readFile(item->pictureFile), item->pictureFile.string());
    } catch (const Error&) {
        return false;  // a screen that cannot read it loads without it
    }
    game::logos::checkLoadedCarPicture(0, *item->xml, item->xmlPath);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::readAfterChoices(data, size, 1, [&](auto choice, std::string_view input, fuzz::Sandbox& sandbox) {
        sandbox.ship(game::Translation::FILE_PATH, "<translations/>");  // the texts play no part here
        const size_t pictureAt = std::min(input.find(PNG_SIGNATURE), input.size());
        const std::string_view xml = input.substr(0, pictureAt), picture = input.substr(pictureAt);

        // A shipped atlas: the screen that names it refuses to build, and says why.
        try {
            const XmlNode document = XmlNode::parse(xml, "fuzz.xml");
            const TextureAtlas atlas(Texture(decodePng(asBytes(picture), "fuzz.png")), document, "fuzz.xml");
            for (const std::string& name : atlas.names()) {
                const Texture region = atlas.getTexture(name);
                fuzz::check(region.width() >= 0 && region.height() >= 0, "a region has a negative size");
            }
        } catch (const Error&) {
        }

        // A stored car's pair, beside a save with much to lose.
        const auto userData = make<game::CustomUserData>();
        AppData::inst().userData = userData;
        userData->restore();
        userData->appAccepted();
        userData->langChosen("fr");
        userData->addCoins(40);
        userData->wonRace();
        userData->unlockPart("wheels", 5);
        userData->setCarData(0, soundCar());
        userData->setCarData(1, soundCar());
        tests::storeSmallCarPictures(1);
        if ((choice[0] & OTHER_SIZES_SOUND) != 0) tests::storeSmallCarPictures(0);
        std::vector<int> stored;
        const int factors = (choice[0] & 7) != 0 ? choice[0] & 7 : 1;
        for (const int factor : FACTORS) {
            if ((factors & factor) == 0) continue;
            const std::string stem = "assets/gfx/car/car1" + GfxPath::marker(factor);
            sandbox.store(stem + ".xml", xml);
            sandbox.store(stem + ".png", picture);
            stored.push_back(factor);
        }
        const tests::SaveBesideCar before(0);

        game::logos::mendCarPictures();
        const int display = FACTORS[(choice[0] >> 3) % 3];
        const bool checked = checkAsLogosScreen(display);
        fuzz::check(checked || !userData->car(0), "the logos screen could not check a car that was kept");
        fuzz::check(tests::SaveBesideCar(0) == before, "the first car's pictures cost more than that car");
        if (!userData->car(0)) {
            for (const int factor : FACTORS) {
                fuzz::check(!AtlasGenerator::isStored("car/", "car1", factor),
                            "a car was taken out, but its picture was kept");
            }
            for (const int factor : stored) {
                fuzz::check(isThere(AtlasGenerator::storedXml("car/", "car1", factor).string() + ".damaged-1"),
                            "a car was taken out, and its files were not set aside");
            }
        }
        for (int slot = 0; slot < 2; ++slot) {
            if (!userData->car(slot)) continue;
            const std::string id = fmt::format("car{}", slot + 1);
            for (const int factor : FACTORS) {
                try {
                    const Texture region = readAsScreen(id, factor);
                    fuzz::check(bool(region), "a kept car's atlas has no region for the car");
                    fuzz::check(region.width() * factor > game::logos::STAND_IN_MAX_PIXELS,
                                "a kept car is shown by no more than the stand-in");
                } catch (const Error& error) {
                    fuzz::fail(std::string("a kept car's picture cannot be read by a screen: ") + error.what());
                }
            }
        }
    });
}
