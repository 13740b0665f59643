/*
 * Holds the parts of one kind in `_parts`, separately from what is displayed. A part enters the
 * list when it is created and becomes a child of the group when it is dropped, so a listed part
 * may still be under the finger or in flight. The lookup by lock point searches the whole list,
 * while the lookup by position takes only visible children.
 */
#include "game/screens/make/nativelayer/car/car_part_group.h"

#include <algorithm>

#include "platform/core/log.h"

namespace game::workshop {

std::shared_ptr<Part> CarPartGroup::createPart(int index) {
    auto part = makePart(_id, index);
    if (!part) {
        log::error("ERROR : CarPart : createPart > part does not exist in library: {}", partClassName(_id));
        return nullptr;
    }
    part->configure(_juggler);
    return _parts.emplace_back(std::move(part));
}

void CarPartGroup::removePart(const Part& part) {
    std::erase_if(_parts, [&](const auto& each) { return each.get() == &part; });
}

void CarPartGroup::dropPart(const std::shared_ptr<Part>& part) {
    // Worked out before `addChild`, while the old parents still say where the part stands.
    if (const auto global = part->trueGlobalPoint()) part->setPosition(globalToLocal(*global));
    part->setScale(1);
    addChild(part);
}

std::shared_ptr<Part> CarPartGroup::getIntersectionObject(Point global) const {
    const auto found = std::ranges::find_if(_parts, [&](const auto& part) {
        return part->parent() == this && part->visible() && part->bounds().contains(globalToLocal(global));
    });
    return found == _parts.end() ? nullptr : *found;
}

std::shared_ptr<Part> CarPartGroup::getPartWithLockPoint(const LockPoint& lockPoint) const {
    const auto found = std::ranges::find(_parts, &lockPoint, &Part::lockPoint);
    return found == _parts.end() ? nullptr : *found;
}

void CarPartGroup::disposeAllParts() {
    removeChildren(true);
    _parts.clear();
}

std::vector<Wheel*> Wheels::wheels() const {
    std::vector<Wheel*> all;
    // The unchecked cast relies on every part in this group being a `Wheel`.
    for (const auto& part : _parts) all.push_back(static_cast<Wheel*>(part.get()));
    return all;
}

void Wheels::arrangeLeftToRight() { std::ranges::stable_sort(_parts, {}, &Part::x); }

}  // namespace game::workshop
