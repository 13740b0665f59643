/*
 * Draws one piece of road with at most one line on it, and owns the obstacles that lie there. The
 * obstacles are placed from the tile's position at the moment they are created, so the tile must
 * be moved first.
 */
#include "game/screens/race/track/track_tile.h"

namespace game::race {
namespace {

constexpr double LINE_BELOW_ROAD_TOP = 83;
constexpr double START_LINE_X = 150;
constexpr double ROAD_AFTER_FINISH_LINE = 35;

}  // namespace

TrackTile::TrackTile(const RaceAssets& assets, bool allRamps) : _assets(assets), _allRamps(allRamps) {
    const int track = ApplicationStatics::inst().TRACK_INDEX;
    // Track index 0 uses `road1` from `gfx2`.
    _road = addChild(assets.image("gfx" + std::to_string(track + 2), "road" + std::to_string(track + 1)));
    _road->setY((assets.screenHeight - _road->height()) / 2);
}

void TrackTile::setHasStart(bool has) { _setLine(has, false); }

void TrackTile::setHasFinish(bool has) { _setLine(false, has); }

void TrackTile::_setLine(bool start, bool finish) {
    _hasStart = start;
    _hasFinish = finish;
    // The member is emptied before the image is disposed of, so it never points to a dead line.
    if (_line) std::exchange(_line, nullptr)->dispose();
    if (!start && !finish) return;
    _line = addChild(_assets.image("gfx", "line"));
    _line->setPosition(start ? START_LINE_X : _road->width() - _line->width() - ROAD_AFTER_FINISH_LINE,
                       _road->y() + LINE_BELOW_ROAD_TOP);
}

void TrackTile::createObstacles(const TrackConfig& config) {
    // The ramps flag is used up by the first call. `emplace` destroys the previous set, which
    // unregisters its items, before it builds the new one.
    _obstacles.emplace(config, _assets, Rect{x(), y(), _road->width(), _road->height()}, _hasFinish,
                       std::exchange(_allRamps, false));
}

void TrackTile::_dispose() {
    clearObstacles();
    Container::_dispose();
}

}  // namespace game::race
