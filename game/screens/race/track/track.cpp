/*
 * Scrolls the road by moving the whole container left, and reuses its tiles in a ring: a tile that
 * has left the screen is moved to the right end, given a new line and obstacles, and becomes the
 * last in the list. Progress is worked out from the container's position.
 */
#include "game/screens/race/track/track.h"

#include <algorithm>

namespace game::race {
namespace {

/// So that no gap shows between two tiles.
constexpr double OVERLAP = 1;
constexpr double FINISH_IN_LAST_TILE = 0.75;

}  // namespace

Track::Track(const RaceAssets& assets)
    : _juggler(assets.juggler),
      _tiles{add<TrackTile>(assets), add<TrackTile>(assets), add<TrackTile>(assets, true)},
      _tileWidth(_tiles.front()->width()),
      _trackCount(static_cast<int>(_tiles.size())) {
    // With tiles 800 wide they start at -800, -1 and 798, so one tile is already behind the start.
    for (int i = 0; i < _trackCount; ++i) _tiles[i]->setX(i * (_tileWidth - OVERLAP) - _tileWidth);
    _tiles[1]->setHasStart(true);
    setTouchable(false);
}

double Track::finishLinePosition() const {
    return (ApplicationStatics::TRACK_TILE_COUNT - 1 + FINISH_IN_LAST_TILE) * _tileWidth;
}

void Track::advanceTime(double seconds) {
    if (speed == 0) return;
    moveBy(-seconds * speed * ApplicationStatics::inst().MAX_MOVE_PER_UPDATE, 0);
    if (localToGlobal({_tiles.front()->x(), 0}).x + _tileWidth < 0) _recycleFirstTile();

    // With the finish at 900 and `startX` at 100, an x of -400 gives 0.5, and -800 puts the line
    // at `startX`.
    _percentageComplete = std::min(1.0, x() / (startX - finishLinePosition()));
    dispatch(TRACK_PROGRESS, _percentageComplete);
}

void Track::_recycleFirstTile() {
    TrackTile& tile = *_tiles.front();
    tile.setX(_tiles.back()->x() + _tileWidth - OVERLAP);
    tile.clearObstacles();
    // Counting from 0, `_trackCount` is the number of the tile being laid. Its place and its
    // finish flag must be set before `createObstacles`, which reads both. Tiles beyond the finish
    // stay empty.
    tile.setHasFinish(_trackCount == ApplicationStatics::TRACK_TILE_COUNT);
    if (_trackCount <= ApplicationStatics::TRACK_TILE_COUNT) tile.createObstacles(TrackConfig::random());
    MoveManager::inst().updateZOrder();

    std::ranges::rotate(_tiles, _tiles.begin() + 1);
    ++_trackCount;
}

}  // namespace game::race
