#pragma once

#include "game/screens/make/nativelayer/racks/rack.h"

namespace game::workshop {

/// The five racks, which wait above the screen and come down one at a time, centred on the origin.
class Racks : public Container {
public:
    static constexpr EventType<> RACK_SHOWING{"onRackShowing"};
    static constexpr EventType<> RACK_HIDDEN{"onRackHidden"};

    explicit Racks(Clock& clock);

    int numRacks() const { return static_cast<int>(_racks.size()); }
    /// The one shown last; null before the first.
    Rack* currentRack() const { return _currRack; }
    Rack* getRackById(std::string_view kind) const;
    Rack* accessories() const { return getRackById(ApplicationStatics::CAR_PART_ACCESSORIES); }
    Rack* stickers() const { return getRackById(ApplicationStatics::CAR_PART_STICKERS); }
    Rack* wheels() const { return getRackById(ApplicationStatics::CAR_PART_WHEELS); }

    /// Each takes the place of a move under way, and is false when there is no such rack.
    bool show(std::string_view kind);
    bool hide();

    Part* getIntersectionObject(Point global, bool lockedToo = false) const;
    bool isIntersectionWithRack(Point global, bool strict = true) const {
        return _currRack && _currRack->isIntersection(global, strict);
    }
    /// The strip follows the finger, which moved that far across the screen.
    void moveIcons(double movement);
    void update();
    /// Shrinks them, if need be, so that the widest is no wider than `width`.
    void fitWithin(double width);

private:
    void _move(double y, double seconds, Ease ease, const std::string& sound, EventType<> arrival);

    Clock& _juggler;
    std::vector<std::shared_ptr<Rack>> _racks;
    Rack* _currRack = nullptr;
    Pending _tween;
};

}  // namespace game::workshop
