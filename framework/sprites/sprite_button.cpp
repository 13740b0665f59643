/*
 * Shrinks a clip while it is pressed and turns a completed press into a bubbling click.
 */
#include "framework/sprites/sprite_button.h"

#include "framework/app/statics.h"

namespace framework {

void SpriteButton::enable(bool on) {
    for (const auto event : {POINTER_DOWN, POINTER_UP, POINTER_OUT}) removeEventListener(event, this);
    _setDown(false);
    if (!on) return;
    addEventListener(POINTER_DOWN, this, [this] { _setDown(true); });
    addEventListener(POINTER_OUT, this, [this] { _setDown(false); });
    addEventListener(POINTER_UP, this, [this] {
        if (!_down) return;
        // The normal size is back before the listeners of `CLICK` run.
        _setDown(false);
        bubble(CLICK);
    });
}

void SpriteButton::scaleDown() { scaleBy(ART_SCALE); }

void SpriteButton::_init() { enable(); }

void SpriteButton::_setDown(bool down) {
    constexpr double PRESSED_SCALE = 0.95;
    // An unchanged state stops here. Otherwise a second press would record the shrunken scale as
    // the normal one, and 0.95 would become 0.9025.
    if (std::exchange(_down, down) == down) return;
    if (down) _normalScale = {scaleX(), scaleY()};
    setScaleX(_normalScale.x * (down ? PRESSED_SCALE : 1));
    setScaleY(_normalScale.y * (down ? PRESSED_SCALE : 1));
}

}  // namespace framework
