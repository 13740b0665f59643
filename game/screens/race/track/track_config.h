#pragma once

#include <optional>

#include "game/screens/race/move_item.h"

namespace game::race {

inline constexpr int COLUMN_COUNT = 4;

/// One value for each quarter of a tile in each lane.
template <class Slot>
using Grid = std::array<std::array<Slot, COLUMN_COUNT>, LANE_COUNT>;

/// The slots of a tile that may hold an obstacle.
struct TrackLayout {
    static const std::array<Grid<bool>, 8> LAYOUTS;
};

/// What one tile gets, drawn by lot for the chosen level.
struct TrackConfig {
    /// From any one of the layouts.
    static TrackConfig random();
    explicit TrackConfig(const Grid<bool>& marked);

    Grid<std::optional<ItemKind>> layout;
    int coins;
};

}  // namespace game::race
