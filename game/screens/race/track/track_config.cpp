/*
 * Draws what a tile will hold. A random layout marks the candidate slots, then the level's chances
 * decide which marks become obstacles and of which kind. Coins are only counted here; their slots
 * are picked when the obstacles are made.
 */
#include "game/screens/race/track/track_config.h"

#include "framework/utils/array_utils.h"

namespace game::race {
namespace {

constexpr std::array OBSTACLES{ItemKind::Jump, ItemKind::Hay, ItemKind::Hole, ItemKind::Oil, ItemKind::Boost};
constexpr std::array INSTEAD_OF_HAY{ItemKind::Jump, ItemKind::Hole, ItemKind::Oil, ItemKind::Boost};

// Hay has to pass a second test. When it fails, the draw is repeated among the other four kinds,
// so the slot still gets an obstacle.
ItemKind drawObstacle(const LevelRules& level) {
    const ItemKind kind = ArrayUtils::pickRandom(OBSTACLES);
    return kind == ItemKind::Hay && !MathUtils::percChance(level.hayChance) ? ArrayUtils::pickRandom(INSTEAD_OF_HAY)
                                                                            : kind;
}

}  // namespace

// Rows are lanes from the top, columns run left to right: the first layout marks columns 0 and 2
// of lane 0 and column 1 of lane 2. No layout marks more than four of the sixteen slots, which
// leaves at least twelve for coins.
const std::array<Grid<bool>, 8> TrackLayout::LAYOUTS{{
    {{{1, 0, 1, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}},
    {{{0, 0, 1, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}}},
    {{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}}},
    {{{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}}},
    {{{0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}}},
    {{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}}},
    {{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}}},
    {{{0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}}},
}};

TrackConfig TrackConfig::random() { return TrackConfig(ArrayUtils::pickRandom(TrackLayout::LAYOUTS)); }

TrackConfig::TrackConfig(const Grid<bool>& marked) {
    const LevelRules level = ApplicationStatics::levelRules(ApplicationStatics::inst().SELECTED_LEVEL);
    coins = level.coins;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            // Slots that are unmarked or fail the chance stay empty.
            if (marked[lane][column] && MathUtils::percChance(level.obstacleChance))
                layout[lane][column] = drawObstacle(level);
        }
    }
}

}  // namespace game::race
