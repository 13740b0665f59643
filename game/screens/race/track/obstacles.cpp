/*
 * Turns a drawn tile configuration into items on the road. Ramps and coins are settled slot by
 * slot first, then each filled slot becomes an item that is placed and handed to the move manager.
 * The constructor registers the items and the destructor takes them out again, so replacing or
 * dropping the object is what clears a tile.
 */
#include "game/screens/race/track/obstacles.h"

#include "framework/utils/array_utils.h"

namespace game::race {
namespace {

using Contents = Grid<std::optional<ItemKind>>;

/// The configuration's obstacles, and its coins in slots picked at random among the others.
Contents contentsOf(const TrackConfig& config, bool allRamps) {
    Contents contents = config.layout;
    std::vector<std::optional<ItemKind>*> empty;
    for (auto& lane : contents) {
        for (auto& slot : lane) {
            // These pointers lead into `contents`, which must stay in place until the coins are
            // written through them.
            if (!slot) empty.push_back(&slot);
            if (slot && allRamps) slot = ItemKind::Jump;
        }
    }
    empty = ArrayUtils::randomise(empty);
    // Coins come after the ramp swap, so `allRamps` leaves them alone. `at` throws if there are
    // more coins than empty slots.
    for (int coin = 0; coin < config.coins; ++coin) *empty.at(coin) = ItemKind::Coin;
    return contents;
}

}  // namespace

Obstacles::Obstacles(const TrackConfig& config, const RaceAssets& assets, const Rect& tile, bool onFinishTile,
                     bool allRamps) {
    const Contents contents = contentsOf(config, allRamps);
    // A coin drawn for the last column of the finish tile is not made, so that tile can show fewer
    // coins than configured.
    const int columns = onFinishTile ? COLUMN_COUNT - 1 : COLUMN_COUNT;
    const double columnWidth = tile.width / COLUMN_COUNT;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        for (int column = 0; column < columns; ++column) {
            const auto kind = contents[lane][column];
            if (!kind) continue;
            const auto& made = _obstacles.emplace_back(_create(*kind, assets));
            // Half a column is added to reach the slot's centre: on a tile 800 wide, column 1 lies
            // 300 from its left edge.
            made->item->setPosition(tile.x + (column + 0.5) * columnWidth,
                                    tile.y + LANES_Y[lane] - rulesOf(*kind).raisedBy);
            _manager->registerItem(made);
        }
    }
}

Obstacles::~Obstacles() {
    // The manager is held weakly and may have gone before the tile.
    if (!_manager) return;
    for (const auto& obstacle : _obstacles) _manager->unregisterItem(*obstacle);
}

std::shared_ptr<MoveItem> Obstacles::_create(ItemKind kind, const RaceAssets& assets) {
    const ItemRules& rules = rulesOf(kind);
    const std::string art =
        rules.id + (rules.variesByTrack ? std::to_string(ApplicationStatics::inst().TRACK_INDEX + 1) : "");
    if (kind == ItemKind::Jump) return make<MoveItem>(kind, assets.centredImage("gfx5", art), nullptr);

    // The counter gives each clone of this tile its own name.
    const auto clone = AssetCreator::cloneArmatureWrapper(assets.skeleton(art),
                                                          rules.id + std::to_string(_cloneCounter++), *assets.juggler);
    clone->sp()->setVisible(true);
    clone->play();
    return make<MoveItem>(kind, clone->sp(), clone);
}

}  // namespace game::race
