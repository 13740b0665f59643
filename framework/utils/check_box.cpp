/*
 * Draws a white square with a black cross, and flips the cross when a touch ends.
 */
#include "framework/utils/check_box.h"

#include "platform/display/quad.h"

namespace framework {

CheckBox::CheckBox(double size, int id, bool state) : _id(id) {
    constexpr double BAR_WIDTH = 0.3333;
    constexpr double BAR_ANGLE = 0.785;
    add<Quad>(size, size, WHITE)->setPosition(-size / 2, -size / 2);
    _cross = add<Container>();
    _cross->setTouchable(false);
    for (const double angle : {BAR_ANGLE, -BAR_ANGLE}) {
        const auto bar = _cross->add<Quad>(size * BAR_WIDTH, size, BLACK);
        // With the pivot at its centre and its position left at the origin, the bar turns about
        // the middle of the box.
        bar->setPivot(bar->localBounds().centre());
        bar->setRotation(angle);
    }
    setState(state);

    addEventListener(TOUCH, this, [this](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        // `setState` sends nothing, so `CLICK` comes from touches alone.
        setState(!this->state());
        dispatch(CLICK, {this->state(), _id});
    });
}

}  // namespace framework
