#include "game/data/patch.h"

#include "game/data/custom_user_data.h"
#include "platform/core/log.h"

namespace game {
namespace {

/// The rows that Twirlmoss's and Flipmoss's parts took in the middle of a catalogue.
struct NewRows {
    int first;
    int count;
    int catalogueSize;  ///< with them
};
constexpr NewRows NEW_WHEELS{8, 2, 23};
constexpr NewRows NEW_STICKERS{22, 6, 39};
constexpr NewRows NEW_ACCESSORIES{24, 6, 44};

/// The new rows take the flags of the free rows just below them.
void makeRoom(std::vector<bool>& flags, const NewRows& rows) {
    if (std::ssize(flags) < rows.first || std::ssize(flags) == rows.catalogueSize) return;
    const auto gap = flags.begin() + rows.first;
    const std::vector<bool> below(gap - rows.count, gap);
    flags.insert(gap, below.begin(), below.end());
}

}  // namespace

void Patch::applyPatch(CustomUserData& data, int version) {
    switch (version) {
        case 1: patch1(data); break;
        case 2:
        case 3:
            data._values.accepted = false;  // consent is asked for again
            break;
        default: return;
    }
    data.versionPatched(version);
}

void Patch::patch1(CustomUserData& data) {
    auto& values = data._values;
    if (std::ssize(values.unlockedWheels) == NEW_WHEELS.catalogueSize) return log::info("Patch version 1 not required");

    log::info("Patching to version 1");
    makeRoom(values.unlockedWheels, NEW_WHEELS);
    makeRoom(values.unlockedStickers, NEW_STICKERS);
    makeRoom(values.unlockedAccessories, NEW_ACCESSORIES);
    for (const auto& car : values.carData) {
        if (!car) continue;
        for (WheelData& wheel : car->wheelDatas) {
            if (wheel.typeIndex >= NEW_WHEELS.first && wheel.typeIndex < NEW_WHEELS.catalogueSize)
                wheel.typeIndex += NEW_WHEELS.count;
        }
    }
}

}  // namespace game
