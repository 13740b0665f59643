#pragma once

#include "game/screens/make/nativelayer/parts/part_kinds.h"

namespace game::workshop {

/// The parts of one kind on a car. A part is listed from the moment it is picked, and shown once it is dropped.
class CarPartGroup : public Container {
public:
    CarPartGroup(Clock& clock, const char* kind) : _juggler(clock), _id(kind) {}

    std::string_view id() const { return _id; }
    const std::vector<std::shared_ptr<Part>>& parts() const { return _parts; }

    /// Lists a new part. Null, and logged, when there is no such part.
    std::shared_ptr<Part> createPart(int index);
    /// Only takes it off the list.
    void removePart(const Part& part);
    /// Takes the part in where it stands on the screen, at the size of its art.
    void dropPart(const std::shared_ptr<Part>& part);
    /// The first listed part that is on the car at that point of the stage.
    std::shared_ptr<Part> getIntersectionObject(Point global) const;
    std::shared_ptr<Part> getPartWithLockPoint(const LockPoint& lockPoint) const;

    /// Hidden parts do not count towards the car's bounds.
    void hideParts() { setAbsent(true); }
    void showParts() { setAbsent(false); }
    void disposeAllParts();

protected:
    std::vector<std::shared_ptr<Part>> _parts;

private:
    Clock& _juggler;
    std::string_view _id;
};

using Stickers = CarPartGroup;
using Accessories = CarPartGroup;

class Wheels : public CarPartGroup {
public:
    explicit Wheels(Clock& clock) : CarPartGroup(clock, ApplicationStatics::CAR_PART_WHEELS) {}

    std::vector<Wheel*> wheels() const;
    /// Orders the list; what is shown stays as it is.
    void arrangeLeftToRight();
};

}  // namespace game::workshop
