/*
 * Puts the soap box in a container and gives it three transparent hit boxes, sized from its own
 * bounds.
 */
#include "game/screens/bonus/car.h"

namespace game::bonus {
namespace {

constexpr double HIT_MARGIN = 10;
constexpr Color HIT_COLOR = 0xFF0000;

}  // namespace

Car::Car(const Atlases& atlases, const ArmatureWrappers& skeletons, Clock& juggler)
    : _userSoapBox(add<SoapBox>(atlases, skeletons, juggler)) {
    // Measured before the boxes exist, as they would enlarge the bounds. For a car of 100 by 60,
    // _hit1 starts as 50 by 30 at (-100, -30) and shrinks to 30 by 10 at (-90, -20).
    const double w = width() / 2;
    const double h = height() / 2;
    _hit1 = _addHitBox({-2 * w, -h, w, h});
    _hit2 = _addHitBox({-w, -h, w, h});
    _hit3 = _addHitBox({-2 * w, -2 * h, w, h});
}

std::shared_ptr<Quad> Car::_addHitBox(const Rect& quarter) {
    const Rect area = quarter.inflated(-HIT_MARGIN, -HIT_MARGIN);
    auto box = addChildAt(make<Quad>(area.width, area.height, HIT_COLOR), 1);
    box->setPosition(area.topLeft());
    box->setAlpha(0);
    return box;
}

}  // namespace game::bonus
