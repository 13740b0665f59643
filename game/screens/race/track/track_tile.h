#pragma once

#include "game/screens/race/track/obstacles.h"

namespace game::race {

/// One length of road, which may carry the start or the finish line.
class TrackTile : public Container {
public:
    /// With `allRamps`, its first set of obstacles holds nothing but ramps and coins. `assets` must outlive it.
    explicit TrackTile(const RaceAssets& assets, bool allRamps = false);

    // Setting either to false takes away whichever line there is.
    bool hasStart() const { return _hasStart; }
    void setHasStart(bool has);
    bool hasFinish() const { return _hasFinish; }
    void setHasFinish(bool has);

    void createObstacles(const TrackConfig& config);
    void clearObstacles() { _obstacles.reset(); }

protected:
    void _dispose() override;

private:
    void _setLine(bool start, bool finish);

    const RaceAssets& _assets;
    std::shared_ptr<Image> _road;
    std::shared_ptr<Image> _line;
    std::optional<Obstacles> _obstacles;
    bool _allRamps;
    bool _hasStart = false;
    bool _hasFinish = false;
};

}  // namespace game::race
