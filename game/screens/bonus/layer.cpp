/*
 * Scrolls a row of copies of one picture to the left. Two tiles are laid at the start; after that,
 * each step moves the row, adds a tile on the right when needed and drops the first once it is
 * well out of sight.
 */
#include "game/screens/bonus/layer.h"

#include <array>

#include "framework/sprites/asset_creator.h"
#include "game/data/application_statics.h"

namespace game::bonus {
namespace {

constexpr double UNITS_PER_SECOND = 10;
constexpr int MAX_TILES = 3;
constexpr double OVERLAP = 1;
/// How far beyond the stage's edges tiles come and go.
constexpr double MARGIN = 50;

constexpr std::array<Scenery, 3> TRACKS{{
    {{"sky_blue", 3}, {"landscape_1_3", 4}, {"landscape_1_2", 4}, {"landscape_1_1", 4}},
    {{"sky_sunset", 2}, {"landscape_2_3", 5}, {"landscape_2_2", 5}, {"landscape_2_1", 5}},
    {{"sky_blue", 3}, {"landscape_3_3", 6}, {"landscape_3_2", 6}, {"landscape_3_1", 6}},
}};

}  // namespace

// An index outside the table makes at() throw.
const Scenery& Scenery::current() { return TRACKS.at(ApplicationStatics::inst().TRACK_INDEX); }

Layer::Layer(Tile tile, double screenWidth, const Atlases& atlases, Clock& juggler, double speed)
    : _imageId(tile.imageId),
      _atlas(entryOf(atlases, "gfx" + std::to_string(tile.atlasIndex))),
      _screenW(screenWidth),
      _juggler(juggler),
      _speed(speed) {}

void Layer::_init() {
    _createTile();
    _createTile();
}

void Layer::advanceTime(double seconds) {
    // Half a second at speed 2 moves the row by 10 units.
    const double move = seconds * UNITS_PER_SECOND * _speed;
    _totalMovement -= move;
    for (const auto& tile : children()) tile->moveBy(-move, 0);

    // Taken after the move and used for both tests. On a stage 500 wide, a third tile comes once
    // the first ends before 550, and the first goes once it ends before -50.
    const double firstEnd = childAt(0)->bounds().right();
    if (numChildren() < MAX_TILES && firstEnd < _screenW + MARGIN) _createTile();
    if (firstEnd < -MARGIN) removeChild(*childAt(0));
}

void Layer::_createTile() {
    // Tiles overlap by one unit to hide the seam: after one that ends at 300, the next starts at
    // 299.
    const double left = children().empty() ? 0 : children().back()->bounds().right() - OVERLAP;
    addChild(AssetCreator::createImageFromAtlas(_atlas, _imageId))->setX(left);
}

}  // namespace game::bonus
