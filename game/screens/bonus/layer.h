#pragma once

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/core/clock.h"
#include "platform/display/container.h"

namespace game::bonus {

/// One picture of the scenery, repeated without end and scrolling to the left.
class Layer : public Container, public Animatable {
public:
    /// The picture `imageId` of the atlas "gfx" followed by `atlasIndex`.
    struct Tile {
        std::string_view imageId;
        int atlasIndex;
    };

    /// At speed 1 it moves ten units a second.
    Layer(Tile tile, double screenWidth, const Atlases& atlases, Clock& juggler, double speed = 1);

    void start() { _juggler.add(this); }
    void stop() { _juggler.remove(this); }
    void advanceTime(double seconds) override;

    void increaseSpeed(double factor) { _speed *= factor; }
    double speed() const { return _speed; }
    /// How far it has scrolled, as a change of x: never above 0.
    double movement() const { return _totalMovement; }

protected:
    void _init() override;

private:
    void _createTile();

    std::string _imageId;
    std::shared_ptr<TextureAtlas> _atlas;
    double _screenW;
    Clock& _juggler;
    double _speed;
    double _totalMovement = 0;
};

/// The four layers of one track.
struct Scenery {
    Layer::Tile sky, far, middle, near;

    /// That of the race just won.
    static const Scenery& current();
};

}  // namespace game::bonus
