#pragma once

#include "game/screens/race/move_manager.h"
#include "game/screens/race/track/track_config.h"

namespace game::race {

/// The obstacles and coins of one tile. They are on the road for as long as this lives.
class Obstacles {
public:
    /// `tile` is in the track's coordinates. The last quarter of the finish tile stays free.
    Obstacles(const TrackConfig& config, const RaceAssets& assets, const Rect& tile, bool onFinishTile, bool allRamps);
    ~Obstacles();
    Obstacles(const Obstacles&) = delete;
    Obstacles& operator=(const Obstacles&) = delete;

private:
    std::shared_ptr<MoveItem> _create(ItemKind kind, const RaceAssets& assets);

    Weak<MoveManager> _manager = &MoveManager::inst();
    std::vector<std::shared_ptr<MoveItem>> _obstacles;
    int _cloneCounter = 0;
};

}  // namespace game::race
