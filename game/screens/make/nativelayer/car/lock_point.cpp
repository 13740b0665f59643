/*
 * Shows a lock point's clip at frame 2 when highlighted, and hides it at frame 1 otherwise.
 */
#include "game/screens/make/nativelayer/car/lock_point.h"

#include "game/data/application_statics.h"

namespace game::workshop {

LockPoint::LockPoint(int indexInKind, std::string_view kind, std::shared_ptr<Clip> clip)
    : index(indexInKind), type(kind), sprite(std::move(clip)), _startY(sprite->child("flash_mc")->y()) {
    unhighlight();
}

void LockPoint::_show(bool highlighted) const {
    constexpr double GROUND_TO_HUB = 100;
    sprite->gotoAndStop(highlighted ? 2 : 1);
    sprite->setVisible(highlighted);
    // Set from the stored `_startY` rather than moved, so repeated highlights do not add up: a
    // start of 20 gives -80 each time.
    if (type == ApplicationStatics::CAR_PART_WHEELS)
        sprite->child("flash_mc")->setY(_startY - (highlighted ? GROUND_TO_HUB : 0));
}

}  // namespace game::workshop
