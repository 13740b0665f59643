#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/spritesheet/atlas_generator.h"
#include "game/data/custom_user_data.h"

namespace tests {

/// Stores a plain car and its picture at every size, as the workshop would. Call it before going to a screen that shows
/// cars.
void saveCar(int slot = 0, const std::string& character = "arvella", int body = 0, int wheel = 0);

/// Pictures for a slot's car at every size, blank and small but as sound as the workshop's, and quick to write and
/// read.
inline void storeSmallCarPictures(int slot) {
    for (const int factor : {1, 2, 4}) {
        framework::AtlasGenerator::generateAtlas(platform::Picture::blank(80 * factor, 10 * factor), "car/",
                                                 "car" + std::to_string(slot + 1), factor);
    }
}

/// All that the save holds beside the car of one slot: what a fault of that car's must leave as it was.
struct SaveBesideCar {
    explicit SaveBesideCar(int slot) {
        const auto& saved = game::CustomUserData::inst();
        accepted = saved.accepted();
        language = saved.chosenLang();
        coins = saved.coinsCollected();
        wins = saved.racesWon();
        unlocked = {saved.unlockedWheels(), saved.unlockedStickers(), saved.unlockedAccessories()};
        for (int other = 0; other < game::ApplicationStatics::NUM_CARS; ++other) {
            if (other == slot) continue;
            const auto car = saved.car(other);
            otherCars.push_back(car ? std::optional(*car) : std::nullopt);
        }
    }
    bool operator==(const SaveBesideCar&) const = default;

    bool accepted;
    std::optional<std::string> language;
    int coins;
    int wins;
    std::vector<std::vector<bool>> unlocked;
    std::vector<std::optional<game::CarData>> otherCars;
};

}  // namespace tests
