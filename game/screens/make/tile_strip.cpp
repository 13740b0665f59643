/*
 * Lays three overlapping tiles across the screen and, as the row moves, replaces the one that has
 * left by one at the other end. The pictures alternate, so both ends show the same picture and
 * _nextTile is the other one; this holds in either direction.
 */
#include "game/screens/make/tile_strip.h"

#include "framework/sprites/asset_creator.h"

namespace game::workshop {
namespace {

constexpr double OVERLAP = 1;

void putAfter(Node& tile, const Node& neighbour) { tile.setX(neighbour.x() + neighbour.width() - OVERLAP); }
void putBefore(Node& tile, const Node& neighbour) { tile.setX(neighbour.x() - tile.width() + OVERLAP); }

}  // namespace

TileStrip::TileStrip(const Atlases& atlases, const char* firstPicture, const char* secondPicture, double screenWidth,
                     bool onTop)
    : _pictures{{{entryOf(atlases, ATLAS_ID_1), firstPicture}, {entryOf(atlases, ATLAS_ID_2), secondPicture}}},
      _screenWidth(screenWidth),
      _onTop(onTop) {
    // On a screen of 1000 with tiles of 600, the three start at -400, 199 and 798.
    const auto middle = _tiles.emplace_back(_addTile(0));
    middle->setX((screenWidth - middle->width()) / 2 - OVERLAP);
    putBefore(*_tiles.emplace_front(_addTile(1)), *middle);
    putAfter(*_tiles.emplace_back(_addTile(1)), *middle);
}

void TileStrip::_recycle(bool movingLeft) {
    const auto leaving = movingLeft ? _tiles.front() : _tiles.back();
    const Rect bounds = leaving->globalBounds();
    // A call replaces one tile at most, and only once it is wholly off the screen.
    if (movingLeft ? bounds.right() >= 0 : bounds.left() <= _screenWidth) return;

    leaving->dispose();
    std::erase(_tiles, leaving);
    const auto tile = _addTile(std::exchange(_nextTile, 1 - _nextTile));
    if (movingLeft) {
        putAfter(*tile, *_tiles.back());
        _tiles.push_back(tile);
    } else {
        putBefore(*tile, *_tiles.front());
        _tiles.push_front(tile);
    }
}

std::shared_ptr<Node> TileStrip::_addTile(int which) {
    const auto& [atlas, picture] = _pictures.at(which);
    return addChildAt(AssetCreator::createImageFromAtlas(atlas, picture), _onTop ? numChildren() : 0);
}

}  // namespace game::workshop
