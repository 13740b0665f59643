/*
 * Paints a plain one-coloured car body, stores its picture at three content scales, then puts a
 * matching record with driver and wheels in the save.
 */
#include "tests/game/saved_car.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/spritesheet/atlas_generator.h"
#include "game/data/custom_user_data.h"
#include "platform/display/bitmap.h"
#include "platform/display/quad.h"

namespace tests {

using namespace game;

void saveCar(int slot, const std::string& character, int body, int wheel) {
    constexpr Color PAINT = 0x55C3E0;
    // In art units.
    constexpr double ART_UNITS = 4;
    constexpr Size BODY{1200, 440};
    constexpr Point SEAT{552, 80};
    constexpr std::array WHEELS{Point{300, 536}, Point{900, 536}};
    constexpr double WHEEL_HEIGHT = 264;

    // Each size is the art scaled by factor / 4: factor 2 gives 0.5, so 1200 by 440 becomes 600 by
    // 220.
    for (const int factor : {4, 2, 1}) {
        const double scale = factor / ART_UNITS;
        Bitmap picture(static_cast<int>(BODY.width * scale), static_cast<int>(BODY.height * scale));
        picture.draw(*make<Quad>(BODY.width, BODY.height, PAINT), Matrix::scaling(scale, scale));
        // File names count from 1, so slot 0 is car1. A failed write returns here, before the
        // record is saved.
        ASSERT_TRUE(AtlasGenerator::generateAtlas(picture.picture(), "car/", fmt::format("car{}", slot + 1), factor));
    }

    CarData record = CarData::forBody(body, SEAT, WHEELS);
    record.character = character;
    record.applyOffSet({});
    record.applyWheels(std::vector<PlacedWheel>(WHEELS.size(), {wheel, WHEEL_HEIGHT}));
    CustomUserData::inst().setCarData(slot, record);
}

}  // namespace tests
