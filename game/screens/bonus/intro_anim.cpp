/*
 * Drives the car along a curve between the back and front pictures of the ramp. The clock feeds
 * advanceTime() from start() on, until the running time is up and COMPLETE is sent.
 */
#include "game/screens/bonus/intro_anim.h"

#include "framework/sprites/asset_creator.h"
#include "game/screens/bonus/curve.h"
#include "game/screens/bonus/layer.h"

namespace game::bonus {
namespace {

constexpr Curve RAMP{{{{82, -70}, {82, 60}, {260, 480}, {436, 522}}}};
constexpr double SECONDS = 1.3;

}  // namespace

IntroAnim::IntroAnim(double screenWidth, const Atlases& atlases, const ArmatureWrappers& skeletons, Clock& juggler)
    : _juggler(juggler) {
    add<Layer>(Scenery::current().sky, screenWidth, atlases, juggler);
    addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, "gfx9"), "ramp_intro_back"));
    _car = add<Car>(atlases, skeletons, juggler);
    _car->setPosition(RAMP.at(0));
    addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, "gfx8"), "ramp_intro_front"));
}

void IntroAnim::advanceTime(double seconds) {
    _totalTime += seconds;
    // At 0.65 seconds t is 0.5 and the car is at (193, 259). The last step may take t past 1,
    // where the curve simply continues.
    const double t = _totalTime / SECONDS;
    _car->setPosition(RAMP.at(t));
    _car->setRotation(RAMP.heading(t));
    // The tolerance accepts a sum of steps that rounding has left just short of the end.
    if (_totalTime + TIME_TOLERANCE < SECONDS) return;
    // Leaves the clock before the event, since a listener may dispose of this object.
    stop();
    dispatch(COMPLETE);
}

}  // namespace game::bonus
