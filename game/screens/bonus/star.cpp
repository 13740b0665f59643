/*
 * Bobs a star until it explodes, then lifts, shrinks and fades it. Place the star before
 * `activate`, since the bobbing is about the height it has then.
 */
#include "game/screens/bonus/star.h"

#include "platform/core/random.h"

namespace game::bonus {
namespace {

constexpr double BOB_DISTANCE = 2;
constexpr double BOB_SPEED = 0.05;
constexpr double LONGEST_BOB_DELAY = 1.5;
constexpr double BURST_SECONDS = 0.5;
constexpr double BURST_RISE = 60;
constexpr double BURST_SCALE = 0.6;

}  // namespace

void Star::activate() {
    _bounce = make<Bounce>(*this, _juggler, BOB_DISTANCE, BOB_SPEED);
    _juggler.delayCall(_bounce.get(), randomReal() * LONGEST_BOB_DELAY, &Bounce::start);
}

void Star::explode() {
    // The bobbing ends before the tween starts, as both would move y. Without an earlier
    // `activate` this does nothing.
    _bounce.reset();
    _exploded = true;
    _juggler.tween(*this, BURST_SECONDS, Ease::Out).y(y() - BURST_RISE).scale(BURST_SCALE).alpha(0);
}

void Star::_dispose() {
    _bounce.reset();
    Container::_dispose();
}

}  // namespace game::bonus
