/*
 * Assembles a car from the children of its symbol, then paints, searches, bounces and drives it.
 * `configure` has to come first: it sorts the children into layers, creates the part groups and
 * lists the lock points that other methods use. Driving runs on the clock: `_setOff` adds the car
 * to it, `advanceTime` moves and slows the car, and `_halt` takes it off again. A drive with a
 * rock back goes through `_setOff` twice, with `_speedAfterRockback` marking the first pass.
 */
#include "game/screens/make/nativelayer/car/car.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/display/image.h"

namespace game::workshop {
namespace {

using App = ApplicationStatics;

constexpr double BOUNCE_PER_WEIGHT = 30;
constexpr double BOUNCE_SPEED = 0.5;

constexpr double UNITS_PER_SPEED = 25;
constexpr double ROCK_BACK_SPEED = -5;
constexpr double ROCK_BACK_PAUSE = 0;
constexpr double ROCK_BACK_BRAKING_FRICTION = 0.9;
constexpr double BRAKING_FRICTION = 1;
constexpr double MIN_SPEED = 0.7;
constexpr double SECONDS_TO_LEAVE = 1;

}  // namespace

void Car::configure(Clock& clock) {
    _juggler = &clock;
    _index = indexInName(symbolName(), "Car");
    setName("car");
    _bodyMask = child(fmt::format("body{}", _index + 1));

    _body = add<Container>();
    _paintContainer = _body->add<Container>();
    _stickers = _paintContainer->add<Stickers>(clock, App::CAR_PART_STICKERS);
    _paintContainer->setMask(_body->addChild(_bodyMask).get());
    _body->addChild(child("overlay"));
    _accessories = _body->add<Accessories>(clock, App::CAR_PART_ACCESSORIES);
    // Added to the car itself and not to `_body`, so the wheels stay put while the body bounces.
    _wheels = add<Wheels>(clock);
    // Has to be filled before `_mapLockPoints`, which looks for lock points by the ids of these
    // groups.
    _partGroups = {_stickers.get(), _accessories.get(), _wheels.get()};
    _mapLockPoints();
}

Bitmap& Car::drawing() {
    if (!_bodyData) {
        _bodyData.emplace(static_cast<int>(_bodyMask->width()), static_cast<int>(_bodyMask->height()));
        _bodyData->draw(*_bodyMask);
        // At index 0 the paint lies beneath the stickers, within the mask they share.
        _paintContainer->addChildAt(make<Image>(_bodyData->texture()), 0);
    }
    return *_bodyData;
}

CarPartGroup* Car::getPartGroupById(std::string_view kind) const {
    const auto found = std::ranges::find(_partGroups, kind, &CarPartGroup::id);
    return found == _partGroups.end() ? nullptr : *found;
}

// The pointers stay good because `_lockPoints` is a deque, whose elements do not move as more are
// added at the end.
std::vector<LockPoint*> Car::getLockPoints(std::string_view kind) {
    std::vector<LockPoint*> found;
    for (LockPoint& lockPoint : _lockPoints) {
        if (lockPoint.type == kind) found.push_back(&lockPoint);
    }
    return found;
}

void Car::highlightLockPoints(std::string_view kind, bool on) {
    for (LockPoint* lockPoint : getLockPoints(kind))
        on && !lockPoint->inUse ? lockPoint->highlight() : lockPoint->unhighlight();
}

// Without a kind the groups are tried in the order of `_partGroups`, so a sticker wins over an
// accessory, and an accessory over a wheel.
std::shared_ptr<Part> Car::getIntersectionObject(Point global, std::optional<std::string_view> kind) const {
    for (const CarPartGroup* group : _partGroups) {
        if (kind && *kind != group->id()) continue;
        if (auto part = group->getIntersectionObject(global)) return part;
    }
    return nullptr;
}

void Car::bounce(double weight, bool longBounce) {
    if (_bouncer) return;
    _bouncer = make<CarBouncer>(*_body, *_juggler, weight * BOUNCE_PER_WEIGHT, BOUNCE_SPEED);
    _bouncer->addEventListener(CarBouncer::COMPLETE, this, [this] { _bouncer.reset(); });
    _bouncer->start(longBounce);
}

// The rock back goes the opposite way first: a drive at 10 starts with -5, and one at -10 with 5.
void Car::drive(double speed, bool rockBack) {
    if (!rockBack) return _setOff(speed);
    _speedAfterRockback = speed;
    bubble(App::PLAY_SOUND, "horn");
    bubble(App::PLAY_SOUND, "roll");
    _setOff(speed < 0 ? -ROCK_BACK_SPEED : ROCK_BACK_SPEED);
}

void Car::advanceTime(double seconds) {
    moveBy(seconds * _speed * UNITS_PER_SPEED, 0);
    // Friction is applied once per call. Rocking back from -5 at 0.9, the speed is about -0.75
    // after 18 calls and -0.68 after 19, which is below `MIN_SPEED` and halts the car.
    _speed *= _speedAfterRockback ? ROCK_BACK_BRAKING_FRICTION : BRAKING_FRICTION;
    for (Wheel* wheel : wheels()) wheel->setSpeed(_speed);
    if (std::abs(_speed) >= MIN_SPEED) return;

    _halt();
    if (!_speedAfterRockback) return dispatch(DRIVE_COMPLETE);
    // Emptying the value ends the rocking phase, so the drive that follows keeps its speed at a
    // friction of 1, and the timer reports it complete after a second.
    _juggler->delayCall(this, ROCK_BACK_PAUSE, [this, speed = *std::exchange(_speedAfterRockback, std::nullopt)] {
        _setOff(speed);
        _juggler->delayCall(this, SECONDS_TO_LEAVE, [this] { dispatch(DRIVE_COMPLETE); });
    });
}

void Car::setWheelTracking(EventDispatcher& ground) {
    for (Wheel* wheel : wheels()) {
        wheel->setTracking(&ground);
        wheel->startTracking();
    }
}

CarData Car::makeRecord() {
    const auto seats = getLockPoints(App::CAR_PART_CHARACTER);
    if (seats.empty()) throw Error("{} has no seat", symbolName());
    std::vector<Point> wheelPlaces;
    for (const LockPoint* lockPoint : getLockPoints(App::CAR_PART_WHEELS))
        wheelPlaces.push_back(lockPoint->sprite->position());
    return CarData::forBody(_index, seats.front()->sprite->position(), wheelPlaces);
}

void Car::resetWheelRotations() { std::ranges::for_each(wheels(), &Wheel::resetRotation); }

// Only the sprites leave the display; `_lockPoints` keeps its entries.
void Car::removeLockPoints() {
    for (const LockPoint& lockPoint : _lockPoints) lockPoint.sprite->removeFromParent();
}

// Names count from 1 and stored indices from 0. The search for a kind stops at the first gap: with
// numbers 1, 2 and 4 present, two are found.
void Car::_mapLockPoints() {
    if (const auto seat = findChild<Clip>(App::CAR_PART_CHARACTER)) {
        _lockPoints.emplace_back(0, App::CAR_PART_CHARACTER, seat);
    } else {
        log::error("\t\t\tno parts found");
    }
    for (const CarPartGroup* group : _partGroups) {
        for (int n = 0; auto clip = findChild<Clip>(fmt::format("{}{}", group->id(), n + 1)); ++n)
            _lockPoints.emplace_back(n, group->id(), addChild(clip));
    }
    _totalWheels = static_cast<int>(getLockPoints(App::CAR_PART_WHEELS).size());
}

void Car::_setOff(double speed) {
    _speed = speed;
    for (Wheel* wheel : wheels()) wheel->startMove(speed);
    _juggler->add(this);
}

void Car::_halt() {
    _speed = 0;
    _juggler->remove(this);
    std::ranges::for_each(wheels(), &Wheel::stopMove);
}

}  // namespace game::workshop
