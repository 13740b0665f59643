#pragma once

#include <deque>

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/display/container.h"

namespace game::workshop {

/// An endless row made of three tiles. Its two pictures lie in the atlases "gfx" and "gfx2".
class TileStrip : public Container {
public:
    static constexpr std::string_view DIRECTION_LEFT = "left";
    static constexpr std::string_view DIRECTION_RIGHT = "right";
    static constexpr const char* ATLAS_ID_1 = "gfx";
    static constexpr const char* ATLAS_ID_2 = "gfx2";

protected:
    /// New tiles go on top of the others, or beneath everything.
    TileStrip(const Atlases& atlases, const char* firstPicture, const char* secondPicture, double screenWidth,
              bool onTop);
    /// Replaces the tile that has left the screen, if one has, by a new one at the other end.
    void _recycle(bool movingLeft);

private:
    std::shared_ptr<Node> _addTile(int which);

    std::array<std::pair<std::shared_ptr<TextureAtlas>, const char*>, 2> _pictures;
    double _screenWidth;
    bool _onTop;
    std::deque<std::shared_ptr<Node>> _tiles;
    int _nextTile = 0;
};

}  // namespace game::workshop
