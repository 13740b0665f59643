#pragma once

#include <array>

namespace game::race {

/// The track y of each lane's row, from the top.
inline constexpr std::array<double, 4> LANES_Y{60, 135, 210, 285};
inline constexpr int LANE_COUNT = LANES_Y.size();

/// A racer stands a little below its lane's row.
constexpr double racerY(int lane) { return LANES_Y.at(lane) + 15; }

enum class LaneMove { Up = -1, Down = 1 };

constexpr int laneAfter(int lane, LaneMove move) { return lane + static_cast<int>(move); }
constexpr bool isLane(int lane) { return lane >= 0 && lane < LANE_COUNT; }

}  // namespace game::race
