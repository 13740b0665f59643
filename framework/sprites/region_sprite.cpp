/*
 * Shows a descriptor's region as a coloured quad and turns touches on it into press and trigger
 * events.
 */
#include "framework/sprites/region_sprite.h"

#include <cmath>

#include "framework/evt/events.h"
#include "framework/sprites/dragging.h"
#include "platform/widgets/button.h"

namespace framework {

RegionSprite::RegionSprite(std::shared_ptr<const RegionData> item)
    : _item(std::move(item)), _quad(add<Quad>(100, 100, 0xFF0000)) {
    if (const RegionData* data = _item.get()) {
        setName(data->id);
        setPosition(data->x, data->y);
        // Fractions are cut off, not rounded: 120.9 by 40.5 gives a quad of 120 by 40.
        _quad->resize(std::trunc(data->width), std::trunc(data->height));
        _quad->setColor(data->color);
        _quad->setAlpha(data->alpha);
    }
    // Must follow the placing and sizing above, which it reads. A later move, such as a drag, does
    // not reach `_rect` until this is called again.
    updateRect();
}

void RegionSprite::makeTouchListener() {
    removeEventListener(TOUCH, this);
    addEventListener(TOUCH, this, &RegionSprite::_onTouch);
    setTouchable(true);
    _quad->setTouchable(true);
}

void RegionSprite::removeTouchListener() {
    removeEventListener(TOUCH, this);
    setTouchable(false);
    _quad->setTouchable(false);
}

void RegionSprite::_dispose() {
    // Goes first, as it still needs the quad.
    removeTouchListener();
    _item.reset();
    _quad->dispose();
    _rect = {};
    Container::_dispose();
}

void RegionSprite::_onTouch(const Touch& touch) {
    if (draggable) dragWith(*this, touch);
    if (touch.phase == TouchPhase::Began) dispatch(Events::EVT_PRESS);
    if (touch.phase == TouchPhase::Ended) dispatch(Button::TRIGGERED);
}

}  // namespace framework
