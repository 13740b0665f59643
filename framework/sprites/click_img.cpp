/*
 * Turns the touches of one followed finger into press and release events, dragging the image if
 * asked.
 */
#include "framework/sprites/click_img.h"

#include "framework/evt/events.h"
#include "framework/sprites/dragging.h"

namespace framework {

void ClickImg::enableTouch(bool on) {
    removeEventListener(TOUCH, this);
    _pressed = false;
    if (!on) return;
    setTouchable(true);
    addEventListener(TOUCH, this, &ClickImg::_onTouch);
}

void ClickImg::_onTouch(const Touch& touch) {
    if (!_finger.follows(touch)) return;
    if (draggable) dragWith(*this, touch);
    // Any phase but `Began` clears the press, so an `Ended` that follows a `Moved` sends no
    // release.
    const bool wasPressed = std::exchange(_pressed, touch.phase == TouchPhase::Began);
    if (touch.phase == TouchPhase::Began) _tell(Events::EVT_PRESS);
    if (touch.phase == TouchPhase::Ended && wasPressed) _tell(Events::EVT_RELEASE);
}

}  // namespace framework
