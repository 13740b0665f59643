#pragma once

#include <deque>

#include "game/data/car_data.h"
#include "game/screens/make/nativelayer/car/car_bouncer.h"
#include "game/screens/make/nativelayer/car/car_part_group.h"
#include "game/screens/make/nativelayer/car/lock_point.h"
#include "platform/display/bitmap.h"

namespace game::workshop {

/// The shape of a car: the first coat of its picture, and the mask of its paint and stickers.
class Body : public Clip {};

/// The car that the child builds, in art units: a body to paint, its lock points and the parts put on it.
class Car : public Clip, public Animatable {
public:
    static constexpr EventType<> DRIVE_COMPLETE{"onDriveComplete"};

    /// Builds the car from its symbol. Throws an `Error` when that lacks a child that is needed.
    void configure(Clock& clock);

    int index() const { return _index; }
    int totalWheels() const { return _totalWheels; }
    /// Whether a wheel has landed on every lock point that takes one.
    bool hasAllWheels() const { return _wheels->numChildren() == _totalWheels; }
    /// The painted body, made as it is first asked for: a body that is never shown needs no paint.
    Bitmap& drawing();
    /// All that bounces.
    Container& body() const { return *_body; }
    Node& bodyMask() const { return *_bodyMask; }
    std::vector<Wheel*> wheels() const { return _wheels->wheels(); }
    /// Null for a kind that is not put on a car.
    CarPartGroup* getPartGroupById(std::string_view kind) const;

    std::vector<LockPoint*> getLockPoints(std::string_view kind);
    /// Only those that are free light up.
    void highlightLockPoints(std::string_view kind, bool on = true);
    /// The part at that point of the stage: of one kind, or of any.
    std::shared_ptr<Part> getIntersectionObject(Point global,
                                                std::optional<std::string_view> kind = std::nullopt) const;
    /// Whether the point lies in the body's rectangle.
    bool isPointIntersection(Point global) const { return _bodyMask->globalBounds().contains(global); }

    /// Does nothing while it is still bouncing.
    void bounce(double weight, bool longBounce = false);
    /// A speed of 1 is 25 logical units a second.
    void drive(double speed, bool rockBack = false);
    void advanceTime(double seconds) override;
    void setWheelTracking(EventDispatcher& ground);

    /// A record of the bare body. Throws an `Error` when the car has no seat.
    CarData makeRecord();
    // For the final picture.
    void resetWheelRotations();
    void arrangeLeftToRight() { _wheels->arrangeLeftToRight(); }
    void removeLockPoints();
    void hideStickers() { _stickers->hideParts(); }
    void showStickers() { _stickers->showParts(); }
    void hideWheels() { _wheels->hideParts(); }

private:
    void _mapLockPoints();
    void _setOff(double speed);
    void _halt();

    int _index = 0;
    Clock* _juggler = nullptr;
    std::shared_ptr<Container> _body;
    std::shared_ptr<Node> _bodyMask;
    std::shared_ptr<Container> _paintContainer;
    std::optional<Bitmap> _bodyData;
    std::shared_ptr<Stickers> _stickers;
    std::shared_ptr<Accessories> _accessories;
    std::shared_ptr<Wheels> _wheels;
    std::vector<CarPartGroup*> _partGroups;
    std::deque<LockPoint> _lockPoints;  ///< parts point into it
    int _totalWheels = 0;

    std::shared_ptr<CarBouncer> _bouncer;
    double _speed = 1;
    std::optional<double> _speedAfterRockback;  ///< while it is rocking back
};

}  // namespace game::workshop
