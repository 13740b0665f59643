#include "tests/game/saved_car.h"

#include <gtest/gtest.h>

#include "framework/app/app_data.h"
#include "framework/spritesheet/atlas_generator.h"
#include "game/data/custom_user_data.h"
#include "platform/clips/symbols.h"
#include "platform/display/bitmap.h"

namespace tests {

using namespace game;

void saveCar(int slot, const std::string& character, int body, int wheel) {
    // In art units.
    constexpr double ART_UNITS = 4;
    constexpr Size BODY{1200, 440};
    constexpr Point SEAT{552, 80};
    constexpr std::array WHEELS{Point{300, 536}, Point{900, 536}};
    constexpr double WHEEL_HEIGHT = 264;

    const double scale = AppData::inst().contentScaleFactorIndex / ART_UNITS;
    Bitmap picture(static_cast<int>(BODY.width * scale), static_cast<int>(BODY.height * scale));
    const auto car = makeSymbol(fmt::format("com.tobbler.screens.make.nativelayer.car.Car{}", body + 1));
    for (const auto& part : car->children()) part->setVisible(part->name().starts_with("body") || part->name() == "overlay");
    picture.draw(*car, Matrix::scaling(scale, scale));
    ASSERT_TRUE(AtlasGenerator::generateAtlas(picture.picture(), "car/", fmt::format("car{}", slot + 1)));

    CarData record = CarData::forBody(body, SEAT, WHEELS);
    record.character = character;
    record.applyOffSet({});
    record.applyWheels(std::vector<PlacedWheel>(WHEELS.size(), {wheel, WHEEL_HEIGHT}));
    CustomUserData::inst().setCarData(slot, record);
}

}  // namespace tests
