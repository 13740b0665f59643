#pragma once

#include "game/screens/race/track/track_tile.h"

namespace game::race {

/// The road: three tiles that scroll to the left at the player's speed, each going round to the right once it has
/// passed.
class Track : public Container, public Animatable {
public:
    /// Sent in every frame in which it moves, with a fraction that is exactly 1 at the finish.
    static constexpr EventType<double> TRACK_PROGRESS{"onTrackProgress"};

    /// `assets` must outlive it.
    explicit Track(const RaceAssets& assets);

    double tileWidth() const { return _tileWidth; }
    /// How far it scrolls from the start to the finish.
    double finishLinePosition() const;
    double percentageComplete() const { return _percentageComplete; }

    /// Lays the first obstacles. The move manager must have its container by then.
    void configure() { _tiles.back()->createObstacles(TrackConfig::random()); }
    void start() { _juggler->add(this); }
    void advanceTime(double seconds) override;

    double speed = 0;
    double startX = 0;

private:
    void _recycleFirstTile();

    Weak<Clock> _juggler;
    std::vector<std::shared_ptr<TrackTile>> _tiles;  ///< from left to right
    double _tileWidth;
    int _trackCount;  ///< tiles laid so far
    double _percentageComplete = 0;
};

}  // namespace game::race
