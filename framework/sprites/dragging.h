#pragma once

#include "framework/prelude.h"
#include "platform/display/container.h"

namespace framework {

/// Brings the node to the front as a touch begins, and moves it with the finger.
inline void dragWith(Node& node, const Touch& touch) {
    Container* parent = node.parent();
    if (!parent) return;
    if (touch.phase == TouchPhase::Began) parent->setChildIndex(node, parent->numChildren());
    if (touch.phase == TouchPhase::Moved) node.setPosition(node.position() + touch.movementIn(*parent));
}

}  // namespace framework
