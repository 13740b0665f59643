#include "framework/sprites/region_sprite.h"

#include <cmath>

#include "framework/evt/events.h"
#include "framework/sprites/dragging.h"
#include "platform/widgets/button.h"

namespace framework {

RegionSprite::RegionSprite(const RegionData* item) : _quad(add<Quad>(100, 100, 0xFF0000)) {
    if (item) {
        setName(item->id);
        setPosition(item->x, item->y);
        _quad->resize(std::trunc(item->width), std::trunc(item->height));
        _quad->setColor(item->color);
        _quad->setAlpha(item->alpha);
    }
    updateRect();
}

void RegionSprite::makeTouchListener() {
    addEventListener(TOUCH, this, &RegionSprite::_onTouch);
    setTouchable(true);
}

void RegionSprite::removeTouchListener() {
    removeEventListener(TOUCH, this);
    setTouchable(false);
}

void RegionSprite::_onTouch(const Touch& touch) {
    if (draggable) dragWith(*this, touch);
    if (touch.phase == TouchPhase::Began) dispatch(Events::EVT_PRESS);
    if (touch.phase == TouchPhase::Ended) dispatch(Button::TRIGGERED);
}

}  // namespace framework
