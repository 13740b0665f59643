/*
 * A touch becomes a press, and a press that ends close enough becomes a TRIGGERED event. Face and
 * label share one inner container, and only that container shrinks or fades.
 */
#include "platform/widgets/button.h"

#include "platform/text/text_field.h"

namespace platform {
namespace {

/// Small fingers wander: a press holds this far outside the face.
constexpr double SLACK = 25;

}  // namespace

Button::Button(const Texture& face, const std::string& label)
    : _area{0, 0, face.width(), face.height()}, _content(add<Container>()) {
    // With pivot and position both at the centre, the picture shrinks about its middle: at 0.9 a
    // face 100 wide spans 5 to 95.
    _content->setPivot(_area.centre());
    _content->setPosition(_area.centre());
    _content->add<Image>(face);
    if (!label.empty()) {
        _content->add<TextField>(_area.width, _area.height, label,
                                 TextFormat{.font = "", .align = HAlign::Center, .verticalAlign = VAlign::Center});
    }
    addEventListener(TOUCH, this, &Button::_onTouch);
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    _content->setAlpha(enabled ? 1 : _alphaWhenDisabled);
    if (enabled) return;
    // Letting the finger go as well keeps a press begun before the change from firing later.
    _finger.release();
    _setDown(false);
}

void Button::setAlphaWhenDisabled(double alpha) {
    _alphaWhenDisabled = alpha;
    setEnabled(_enabled);
}

void Button::_onTouch(const Touch& touch) {
    if (!_enabled || !_finger.follows(touch)) return;
    const bool near = globalBounds().inflated(SLACK, SLACK).contains(touch.position);
    // Read before _setDown, which clears _down once the touch is over.
    const bool released = touch.phase == TouchPhase::Ended && _down && near;
    _setDown(near && !touch.over());
    if (released && shown()) bubble(TRIGGERED);  // another finger may have sent the button away meanwhile
}

void Button::_setDown(bool down) {
    _down = down;
    _content->setScale(down ? _scaleWhenDown : 1);
}

}  // namespace platform
