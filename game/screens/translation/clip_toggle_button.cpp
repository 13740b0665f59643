/*
 * Shows one of two clips, the one that offers the other state, and reports a tap after swapping
 * them.
 */
#include "game/screens/translation/clip_toggle_button.h"

namespace game {

void ClipToggleButton::setState(std::string_view state) {
    _turnOff->setVisible(state == STATE_ON);
    // Any string other than `STATE_ON` counts as off, so exactly one part shows.
    _turnOn->setVisible(state != STATE_ON);
}

void ClipToggleButton::enable(bool on) {
    for (const auto& part : {_turnOn, _turnOff}) {
        // A part may be a plain clip, which has no enabled state and only stops taking touches.
        if (auto* button = dynamic_cast<SimpleButton*>(part.get())) button->setEnabled(on);
        part->setTouchable(on);
    }
}

void ClipToggleButton::destroy() {
    for (const auto& part : {_turnOn, _turnOff}) part->removeEventListeners(this);
}

void ClipToggleButton::_init() {
    _turnOn = child<Clip>("turnOn_mc");
    _turnOff = child<Clip>("turnOff_mc");
    _turnOn->addEventListener(POINTER_TAP, this, [this] { _switch(true); });
    _turnOff->addEventListener(POINTER_TAP, this, [this] { _switch(false); });
    setState(STATE_ON);
}

void ClipToggleButton::_switch(bool on) {
    setState(on ? STATE_ON : STATE_OFF);
    dispatch(on ? ON : OFF);
}

}  // namespace game
