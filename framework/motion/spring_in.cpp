/*
 * Records an object's final place and a shrunken start state, hides it there, and later tweens
 * from the second to the first.
 */
#include "framework/motion/spring_in.h"

#include "platform/core/log.h"

namespace framework {

SpringIn::SpringIn(Node& object, Clock& clock, double seconds) : _clock(&clock), _seconds(seconds) {
    // `_object` stays empty on this path, so `start` and `display` do nothing afterwards.
    if (!object.parent()) {
        log::error("ERROR : SpringIn : _init > object has not yet been added to the display list");
        return;
    }
    constexpr double DIVIDER = 10;
    const Point centre = object.bounds().centre();
    _object = &object;
    _placed = {object.position(), {object.scaleX(), object.scaleY()}};
    // Shrinks about the centre. With the position at 100 and the centre at 150, the start is 150 -
    // 50 / 10 = 145, and a scale of 1 becomes 0.1.
    _start = {centre - (centre - _placed.position) / DIVIDER, _placed.scale / DIVIDER};
    _show(_start, false);
}

void SpringIn::start() {
    // A tween still running from an earlier call would otherwise go on moving the object.
    stop();
    if (!_object || !_clock) return;
    _show(_start, true);
    _tween = _clock->tween(*_object, _seconds, Ease::OutBounce)
                 .x(_placed.position.x)
                 .y(_placed.position.y)
                 .scaleX(_placed.scale.x)
                 .scaleY(_placed.scale.y);
}

void SpringIn::display() {
    if (_object) _show(_placed, true);
}

void SpringIn::dispose() {
    stop();
    _object = {};
}

void SpringIn::_show(const State& state, bool visible) {
    _object->setPosition(state.position);
    _object->setScaleX(state.scale.x);
    _object->setScaleY(state.scale.y);
    _object->setVisible(visible);
}

}  // namespace framework
