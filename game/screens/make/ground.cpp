/*
 * Builds the workshop's ground and passes its scrolling on to whatever follows it. The tween in
 * `move` shifts the strip and bubbles the step just covered as `GROUND_UPDATE`. `Background` and
 * `GroundTracker` listen for that and shift by a share of the step or all of it. Both need
 * `setTracking` before `startTracking`, which otherwise does nothing.
 */
#include "game/screens/make/ground.h"

#include "framework/sprites/asset_creator.h"
#include "game/data/application_statics.h"

namespace game::workshop {

using App = ApplicationStatics;

Ground::Ground(const Atlases& atlases, double screenWidth, Clock& clock)
    : TileStrip(atlases, "ground1", "ground2", screenWidth, false), _juggler(clock) {
    _createDemoCars(atlases);
}

// The end point counts from where the strip is now: at x -100, a move left by 500 ends at -600.
// Listeners get differences, not positions: going from -100 to -112 reports -12.
void Ground::move(std::string_view direction, double distance, double seconds) {
    const bool left = direction == DIRECTION_LEFT;
    const auto report = [this, left] {
        _recycle(left);
        bubble(App::GROUND_UPDATE, x() - std::exchange(_previousX, x()));
    };
    _tween.cancel();
    _tween = _juggler.tween(*this, seconds, seconds == MOVEMENT_TIME_SLOW ? Ease::Linear : Ease::InOut)
                 .x(x() + (left ? -distance : distance))
                 .onUpdate(this, report)
                 .onComplete(this, [this] { bubble(App::GROUND_COMPLETE); });
}

void Ground::_createDemoCars(const Atlases& atlases) {
    constexpr double FIRST_X = 700;
    constexpr double SPACING = 500;
    constexpr double ABOVE_EDGE = 20;
    constexpr std::array<std::pair<const char*, const char*>, 6> CARS{{{"gfx6", App::CHARACTER_NIBBET},
                                                                       {"gfx6", App::CHARACTER_GRUMBO},
                                                                       {"gfx7", App::CHARACTER_ARVELLA},
                                                                       {"gfx7", App::CHARACTER_WOBRICK},
                                                                       {"gfx8", App::CHARACTER_SLYDON},
                                                                       {"gfx8", App::CHARACTER_PINDRA}}};

    const double kerb = height() - ABOVE_EDGE;
    // Left edges run from 700 to 3200, one car every 500.
    double left = FIRST_X;
    for (const auto& [atlas, character] : CARS) {
        const auto car = addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, atlas), character));
        car->setPosition(std::exchange(left, left + SPACING), kerb - car->height());
    }
}

// A step of -10 moves the scenery by -2, and its sign tells `_recycle` which way it went.
void Background::startTracking() {
    if (!_ground) return;
    _ground->addEventListener(App::GROUND_UPDATE, this, [this](double moved) {
        constexpr double PARALLAX = 0.2;
        moveBy(moved * PARALLAX, 0);
        _recycle(moved < 0);
    });
}

// The child moves, so the position given to the tracker itself stays as it was set.
void GroundTracker::startTracking() {
    if (_ground)
        _ground->addEventListener(App::GROUND_UPDATE, this, [this](double moved) { childAt(0)->moveBy(moved, 0); });
}

}  // namespace game::workshop
