// An atlas's XML and its picture: as a screen reads a shipped one, and as the stored pair of a car, which the logos
// screen checks at start so that no screen meets one that it cannot read.
//
// The input is the XML, then the PNG from its signature on. The pair is stored as the first car's, at every factor
// that the first byte's low bits choose, for a save that has a sound car in that slot.

#include "framework/app/assets.h"
#include "framework/screendata/resource_items.h"
#include "framework/spritesheet/atlas_texture.h"
#include "framework/utils/gfx_path.h"
#include "game/data/custom_user_data.h"
#include "game/screens/logos/car_pictures.h"
#include "game/screens/translation/translation.h"
#include "platform/core/error.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"
#include "tests/fuzz/support.h"

using namespace platform;
using namespace framework;

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr int FACTORS[]{1, 2, 4};

game::CarData soundCar() {
    game::CarData car{.character = "nibbet", .offSet = {4, 8.5}};
    car.wheelDatas.push_back({.typeIndex = 2, .radius = 20, .stageOffSet = {40, 60}});
    car.wheelDatas.push_back({.typeIndex = 2, .radius = 20, .stageOffSet = {150, 60}});
    return car;
}

/// Reads the atlas as the descriptor entry `<atlas id="car1">car/car1.xml</atlas>` has a screen read it, at the
/// factor of the display, and gives the region that the gallery shows.
Texture readAsScreen(int factor) {
    AppData::inst().contentScaleFactorIndex = factor;
    const auto entry = XmlNode::parse(R"(<atlas id="car1">car/car1.xml</atlas>)", "descriptor");
    const auto item = make<AtlasData>(entry);
    const Path file = Assets::getFile(item->gfx);
    const auto picture = std::make_shared<const Picture>(decodePng(readFile(file), file.string()));
    const auto atlas =
        make<AtlasTexture>(Texture(std::make_shared<Sheet>(picture), item->scale), *item->xml, item->xmlPath);
    return atlas->getTexture("car1");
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

        // A stored car's pair.
        std::vector<int> stored;
        const int factors = (choice[0] & 7) != 0 ? choice[0] & 7 : 1;
        for (const int factor : FACTORS) {
            if ((factors & factor) == 0) continue;
            const std::string stem = "assets/gfx/car/car1" + GfxPath::marker(factor);
            sandbox.store(stem + ".xml", xml);
            sandbox.store(stem + ".png", picture);
            stored.push_back(factor);
        }
        const auto userData = make<game::CustomUserData>();
        AppData::inst().userData = userData;
        userData->restore();
        userData->setCarData(0, soundCar());
        game::logos::discardUnreadableCarPictures();
        if (!userData->car(0)) {
            for (const int factor : stored) {
                const std::string stem = "assets/gfx/car/car1" + GfxPath::marker(factor);
                fuzz::check(
                    !isFile(sandbox.storage() / (stem + ".xml")) && !isFile(sandbox.storage() / (stem + ".png")),
                    "a car's slot was emptied, but its picture was kept");
            }
            return;
        }
        for (const int factor : stored) {
            try {
                fuzz::check(bool(readAsScreen(factor)), "a kept car's atlas has no region for the car");
            } catch (const Error& error) {
                fuzz::fail(std::string("a kept car's picture cannot be read by a screen: ") + error.what());
            }
        }
    });
}
