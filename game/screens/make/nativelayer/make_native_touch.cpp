/*
 * Turns one finger's events into building actions. What a touch has begun is kept in `_gesture`: a
 * press may grab the rack, lift a part off the car or start painting, moves carry that on, and the
 * end decides between a drop, a tap and nothing. A dropped part is placed or sent back; a sticker
 * goes straight onto the car, while other placed parts and those sent back travel as a `Flight` in
 * `_tweens` until `_land` settles them. Dragged and flying parts are children of this layer,
 * though still listed in their car group until they are sent back.
 */
#include <fmt/core.h>

#include <cmath>

#include "framework/app/statics.h"
#include "framework/utils/geom_utils.h"
#include "framework/utils/numbers.h"
#include "game/screens/make/nativelayer/make_native.h"
#include "platform/display/stage.h"

namespace game::workshop {

// The half of MakeNative that answers the finger: picking, dragging, snapping and painting.

namespace {

using App = ApplicationStatics;

constexpr double PICKED_SIZE = 52;
constexpr double LOCK_RANGE = 50;
constexpr double FLIGHT_SECONDS_PER_SCREEN_HEIGHT = 0.2;
constexpr double MIN_STICKER_OVERLAP = 20;
constexpr double TAP_TOLERANCE = 10;
constexpr double DAB_SPACING_PIXELS = 8;
constexpr double HEAVIEST_LIGHT_ACCESSORY = 0.5;

std::string dropSoundOf(const Part& part) {
    if (part.id() != App::CAR_PART_ACCESSORIES) return fmt::format("drop_{}", part.id());
    return part.weight() <= HEAVIEST_LIGHT_ACCESSORY ? "drop_accessories_light" : "drop_accessories_heavy";
}

}  // namespace

void MakeNative::touchAt(TouchPhase phase, Point at, Point movement) {
    if (!_enabled || _finished()) return;
    switch (phase) {
        case TouchPhase::Began: return _touchBegan(at);
        case TouchPhase::Moved: return _touchMoved(at, movement);
        case TouchPhase::Ended: return _touchEnded(at);
        case TouchPhase::Cancelled: return _cutOffTouch();
    }
}

void MakeNative::_touchBegan(Point at) {
    // Settles parts still in flight, so that the hit tests below find them on the car or back on
    // the rack.
    _landAll();
    _gesture = {.start = at};
    // A rack that is on its way up belongs to a step that is over.
    if (_racks->isIntersectionWithRack(at) && _racks->currentRack()->id() == step()) {
        _gesture.movingRack = true;
        if (Part* part = _racks->getIntersectionObject(at)) return _pickFromRack(*part);
        _gesture.onPadlock = _racks->getIntersectionObject(at, true) != nullptr;
    }

    const auto part = _car ? _car->getIntersectionObject(at, step()) : nullptr;
    if (!part) return _paintTo(at);
    _liftFromCar(part);
    _startDragging(part);
    if (part->id() == App::CAR_PART_WHEELS) dispatch(HIDE_NEXT_BUTTON);
}

void MakeNative::_touchMoved(Point at, Point movement) {
    _gesture.movingRack = _gesture.movingRack && _racks->isIntersectionWithRack(at, false);
    if (_gesture.movingRack) _racks->moveIcons(movement.x);
    if (_gesture.paints) _paintTo(at);
    if (_gesture.dragged) _gesture.dragged->moveBy(movement.x, movement.y);
}

void MakeNative::_touchEnded(Point at) {
    const Gesture gesture = std::exchange(_gesture, {});
    // Compares start and end only: from (100, 100) to (109, 95) is a tap, to (110, 100) is not,
    // and a finger that strayed and came back still taps.
    const bool tapped =
        std::abs(at.x - gesture.start.x) < TAP_TOLERANCE && std::abs(at.y - gesture.start.y) < TAP_TOLERANCE;
    if (const auto& part = gesture.dragged) {
        const bool placed = part->id() == App::CAR_PART_STICKERS ? _placeSticker(part) : _snap(part);
        placed ? _play(dropSoundOf(*part)) : _sendBack(part);
        _madeChange |= placed;
    } else if (tapped && gesture.onPadlock) {
        _play("cantBuy");
    } else if (tapped && gesture.priceTagged) {
        const std::string kind(gesture.priceTagged->id());
        dispatch(SHOW_SHOP, {kind, _racks->getRackById(kind)->getIndexByPartIndex(gesture.priceTagged->index())});
    }
    bubble(App::STOP_SOUND, "spray");
}

void MakeNative::_cutOffTouch() {
    // With `paints` off, the rest of this touch does nothing until a new `Began` fills the
    // gesture.
    if (const auto part = std::exchange(_gesture, {.paints = false}).dragged) _sendBack(part);
    bubble(App::STOP_SOUND, "spray");
}

void MakeNative::_pickFromRack(Part& part) {
    _help->reset();
    _highlightLockPoints();
    if (part.id() == App::CAR_PART_BODIES) return _chooseBody(part.index());
    if (const auto* can = dynamic_cast<PaintCan*>(&part)) {
        _setPaintColour(can->colour());
        return _play("select_paint_cans");
    }

    if (_racks->currentRack()->isPartPriceTagged(part.index())) {
        // Only noted here; the shop is asked for if the touch ends as a tap, so the rack can still
        // be dragged by this icon.
        _gesture.priceTagged = &part;
    } else if (const auto copy = addChild(_car->getPartGroupById(part.id())->createPart(part.index()))) {
        copy->fitInto(PICKED_SIZE);
        copy->setPosition(*part.trueGlobalPoint());
        _startDragging(copy);
    }
}

void MakeNative::_startDragging(const std::shared_ptr<Part>& part) {
    _gesture.paints = false;
    _gesture.dragged = part;
    _play(fmt::format("select_{}", part->id()));
}

void MakeNative::_liftFromCar(const std::shared_ptr<Part>& part) {
    if (LockPoint* lockPoint = std::exchange(part->lockPoint, nullptr)) {
        lockPoint->inUse = false;
        lockPoint->highlight();
    }
    // Read while the part is still inside the car. There it had scale 1 within a car scaled by
    // `ART_SCALE`, so here it must carry that scale itself to keep its size.
    part->setPosition(*part->trueGlobalPoint());
    part->scaleBy(ART_SCALE);
    addChild(part);
    std::erase(_stickers, part);
}

bool MakeNative::_placeSticker(const std::shared_ptr<Part>& sticker) {
    const Rect overlap = sticker->globalBounds().intersection(_car->bodyMask().globalBounds());
    // Both sides count: an overlap of 60 by 15 is refused.
    if (overlap.width < MIN_STICKER_OVERLAP || overlap.height < MIN_STICKER_OVERLAP) return false;

    // At the limit the oldest sticker flies back to make room. Lifting also takes it out of
    // `_stickers`, so the count stays within the maximum.
    if (std::ssize(_stickers) >= App::MAX_STICKERS) {
        const auto oldest = _stickers.front();
        _liftFromCar(oldest);
        _sendBack(oldest);
    }
    _stickers.push_back(sticker);
    _car->getPartGroupById(sticker->id())->dropPart(sticker);
    _car->bounce(sticker->weight());
    return true;
}

bool MakeNative::_snap(const std::shared_ptr<Part>& part) {
    const ConnectionInfo nearest = _nearestLockPoint(*part);
    if (!nearest.lockPoint) return false;
    // Either test is enough: a part within 50 units snaps without touching the body, and one that
    // overlaps the body snaps even from 80 units away.
    if (nearest.distance > LOCK_RANGE && !part->globalBounds().intersects(_car->bodyMask().globalBounds()))
        return false;

    // Searched before the new part gets the lock point, as that part is already listed and could
    // be found itself. Lifting the old one frees and highlights the point, so the lines below must
    // come after.
    if (const auto replaced = _car->getPartGroupById(part->id())->getPartWithLockPoint(*nearest.lockPoint)) {
        _liftFromCar(replaced);
        _sendBack(replaced);
    }
    part->lockPoint = nearest.lockPoint;
    part->lockPoint->inUse = true;
    part->lockPoint->unhighlight();
    _createTween({part, nearest.globalLockPoint, part->rotatable() ? nearest.rotation : 0, false});
    return true;
}

ConnectionInfo MakeNative::_nearestLockPoint(const Part& part) const {
    ConnectionInfo nearest;
    for (LockPoint* lockPoint : _car->getLockPoints(part.id())) {
        const Point place = _car->localToGlobal(lockPoint->sprite->position());
        const double distance = GeomUtils::getDistance(part.position(), place);
        if (!nearest.lockPoint || distance < nearest.distance)
            nearest = {lockPoint, distance, lockPoint->sprite->degrees(), place};
    }
    return nearest;
}

void MakeNative::_sendBack(const std::shared_ptr<Part>& part) {
    _car->getPartGroupById(part->id())->removePart(*part);
    const Rack& rack = *_racks->getRackById(part->id());
    _createTween({part, rack.getPartTrueGlobalPointByIndex(rack.getIndexByPartIndex(part->index())), 0, true});
    if (part->id() == App::CAR_PART_WHEELS) _checkWheels();
}

void MakeNative::_createTween(Flight flight) {
    // The speed is constant: on a screen 800 high, 400 units take 0.1 seconds.
    const double seconds = GeomUtils::getDistance(flight.part->position(), flight.target) / _screenHeight *
                           FLIGHT_SECONDS_PER_SCREEN_HEIGHT;
    // A list keeps this iterator valid while other flights come and go, and the callback depends
    // on it.
    const auto listed = _tweens.insert(_tweens.end(), std::move(flight));
    listed->tween = _juggler.tween(*listed->part, seconds)
                        .x(listed->target.x)
                        .y(listed->target.y)
                        .degrees(listed->degrees)
                        .onComplete(this, [this, listed] { _land(listed); });
}

void MakeNative::_land(std::list<Flight>::iterator flight) {
    // Copies, so the part outlives the erased entry. Cancelling matters when `_landAll` cuts a
    // flight short, as the callback would otherwise use an erased iterator.
    const auto [part, target, degrees, toRack, tween] = *flight;
    _tweens.erase(flight);
    tween.cancel();
    if (toRack) {
        showPart(part->id(), part->index());
        return part->dispose();
    }
    CarPartGroup& group = *_car->getPartGroupById(part->id());
    group.dropPart(part);
    part->setPosition(part->lockPoint->sprite->position());  // exactly, even when the body is in mid-bounce
    part->setDegrees(degrees);
    _car->bounce(part->weight());
    if (part->id() == App::CAR_PART_WHEELS) _checkWheels();
}

void MakeNative::_landAll() {
    while (!_tweens.empty()) _land(_tweens.begin());
}

void MakeNative::_setPaintColour(Color colour) {
    _paint->child("paint")->setFlatColor(colour);
    _paintSelected = true;
}

void MakeNative::_paintTo(Point at) {
    if (!_paintSelected || step() != App::CAR_PART_PAINT_CANS) return;
    const auto from = std::exchange(_gesture.lastPainted, at);
    if (!from) _play("spray");

    // The first dab of a touch has no `from`, so the distance is 0, the loop is skipped and one
    // dab is made. Later, 30 pixels give ceil(3.75) = 4 steps: three dabs between and one at the
    // end.
    const double pixels = GeomUtils::getDistance(from.value_or(at), at) * Stage::inst().pixelsPerUnit();
    const int dabs = static_cast<int>(std::ceil(pixels / DAB_SPACING_PIXELS));
    for (int i = 1; i < dabs; ++i) _dab(*from + (at - *from) * i / dabs);
    _dab(at);
}

void MakeNative::_dab(Point at) {
    if (!_car->isPointIntersection(at)) return;
    _madeChange = true;
    // Turns the touch into the car's art units: whole logical units from the car's position,
    // divided by the scale at which the car is shown.
    _car->drawing().draw(*_paint, Matrix::translation(roundHalfUp(at.x - _car->x()) / ART_SCALE,
                                                      roundHalfUp(at.y - _car->y()) / ART_SCALE));
}

}  // namespace game::workshop
