/*
 * Measures touches in a node's own coordinates, and lets `OneFinger` hold on to one finger until
 * its touch ends or it is released.
 */
#include "platform/display/touch.h"

#include "platform/display/node.h"

namespace platform {

Point Touch::positionIn(const Node& space) const { return space.globalToLocal(position); }

Point Touch::movementIn(const Node& space) const {
    // Both points go through the node's present transform, so its own movement does not count.
    return space.globalToLocal(position) - space.globalToLocal(previous);
}

bool OneFinger::follows(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !down()) {
        _id = touch.id;
        _contact = touch.contact;
        _watched = bool(touch.contact);
    }
    if (_id != touch.id) return false;
    if (touch.over()) release();
    return true;
}

}  // namespace platform
