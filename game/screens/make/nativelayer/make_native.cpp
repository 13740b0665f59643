/*
 * Runs the build steps from the choice of a body to the drive off the screen. Leaving a step is a
 * chain of events: `hideRack` moves the index on and hides the rack, `_onRackHidden` starts the
 * arms if something was changed, and the arms' frame event leads to `_carryOn`, which either
 * reports the end of the step or sends the finished car away. `_currRackIndex` therefore already
 * stands for the new step while the old rack is going. `_cars` and `_carDatas` are filled
 * together, so that a car's record is found by the car's index.
 */
#include "game/screens/make/nativelayer/make_native.h"

#include <cmath>

#include "framework/app/statics.h"
#include "game/data/custom_user_data.h"
#include "platform/clips/symbols.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace game::workshop {
namespace {

using App = ApplicationStatics;

constexpr double ARMS_OFFSET = -10;
constexpr double BODY_ABOVE_EDGE = 35;
constexpr double DRIVE_IN_SECONDS = 1.2;
constexpr double DRIVE_OFF_SPEED = 50;
constexpr double ROLLING_WEIGHT = 0.3;
constexpr int FIRST_STEP_ON_WHEELS = 2;

/// Grown to whole logical units, so that the body is as crisp in the picture as it was on the screen.
Rect onWholeUnits(const Rect& art) {
    // At a scale of 2, a left edge of 10.3 becomes 20.6, floors to 20 and returns as 10; the right
    // edge is rounded up likewise.
    const Rect area = art * ART_SCALE;
    const Point corner{std::floor(area.x), std::floor(area.y)};
    return Rect{corner.x, corner.y, std::ceil(area.right()) - corner.x, std::ceil(area.bottom()) - corner.y} *
           (1 / ART_SCALE);
}

}  // namespace

MakeNative::MakeNative(double screenWidth, double screenHeight, Clock& clock, bool showHelp)
    : _screenWidth(screenWidth),
      _screenHeight(screenHeight),
      _juggler(clock),
      _showHelp(showHelp),
      _racks(add<Racks>(clock)),
      _arms(addChild(Arms::of(App::inst().CURRENT_CHARACTER))),
      _help(addChild(makeSymbol<Help>("Help"))),
      _paint(makeSymbol("Paint")) {
    setTouchable(false);
    _createCars();

    _racks->setX(screenWidth / 2);
    _racks->addEventListener(Racks::RACK_SHOWING, this,
                             [this] { _showHelp ? _help->playState(step()) : _highlightLockPoints(); });
    _racks->addEventListener(Racks::RACK_HIDDEN, this, &MakeNative::_onRackHidden);

    _arms->scaleBy(ART_SCALE);
    _arms->setPosition(screenWidth / 2 + ARMS_OFFSET, screenHeight);
    _arms->addEventListener(FrameEvent::FRAME, this, [this] {
        _arms->stop();
        _armsMoving = false;
        _carryOn();
    });

    _help->setPosition(screenWidth / 2, screenHeight);
    _help->addEventListener(Help::COMPLETE, this, [this] { _highlightLockPoints(); });
    log::info("coinsCollected: {}", CustomUserData::inst().coinsCollected());
}

bool MakeNative::canMoveForwards() {
    // On the wheels step `_checkWheels` decides, and also sends the event that shows or hides
    // Next; on the others a current rack is enough.
    return _racks->currentRack() && (_racks->currentRack() != _racks->wheels() || _checkWheels());
}

bool MakeNative::canMoveBackwards() const {
    const Rack* rack = _racks->currentRack();
    return rack && rack->id() != App::CAR_PART_BODIES && rack->id() != App::CAR_PART_WHEELS;
}

bool MakeNative::hideRack() {
    // The order matters. Cutting off the touch may start a flight back to the rack, which
    // `_landAll` then finishes, and the highlights go while `step()` still names the step being
    // left.
    _cutOffTouch();
    _landAll();
    _highlightLockPoints(false);
    // While the arms are at work, a second call must not move the index again. `_madeChange` is
    // used up here, so a step left without changes passes without the arms.
    if (!_armsMoving) {
        _armsMoving = std::exchange(_madeChange, false);
        _currRackIndex += direction == DIRECTION_LEFT ? 1 : -1;
    }
    _help->reset();
    return _racks->hide();
}

void MakeNative::setWheelTracking(EventDispatcher& ground) {
    if (!_car) return;
    _car->setWheelTracking(ground);
    if (_currRackIndex >= FIRST_STEP_ON_WHEELS) _car->bounce(ROLLING_WEIGHT, true);
}

Bitmap MakeNative::getDrawingData() {
    _car->resetWheelRotations();
    _car->arrangeLeftToRight();
    _car->removeLockPoints();
    _car->body().setY(0);  // it may still be bouncing
    _car->hideWheels();
    _car->hideStickers();
    // Measured with wheels and stickers hidden, so that stickers reaching over the edge do not
    // enlarge the picture. The wheels stay hidden for the drawing and go into the record instead.
    const Rect bounds = onWholeUnits(_car->localBounds());
    _car->showStickers();

    std::vector<PlacedWheel> wheels;
    for (const Wheel* wheel : _car->wheels()) wheels.push_back({wheel->index(), wheel->height()});
    CarData& record = _carDatas.at(_car->index());
    record.applyOffSet(-bounds.topLeft());
    record.applyWheels(wheels);

    Bitmap picture(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
    // The same shift as the record was given: bounds starting at (-12, -30) move everything by
    // (12, 30).
    picture.draw(*_car, Matrix::translation(-bounds.x, -bounds.y));
    return picture;
}

void MakeNative::_createCars() {
    try {
        // Tries class names numbered from 1 until `create` gives null. An `Error` also ends the
        // loop, and the cars already made are kept.
        while (const auto car = Symbols::inst().create<Car>(
                   fmt::format("com.tobbler.screens.make.nativelayer.car.Car{}", _cars.size() + 1))) {
            car->configure(_juggler);
            car->addEventListener(Car::DRIVE_COMPLETE, this, [this] { dispatch(COMPLETE); });
            _carDatas.push_back(car->makeRecord());
            _cars.push_back(car);
        }
    } catch (const Error& error) {
        log::error("ERROR : MakeNative : _createCars > {}", error.what());
    }
}

void MakeNative::_chooseBody(int index) {
    if (!_shownFirstCar) dispatch(DISABLE);
    if (_car) std::exchange(_car, nullptr)->removeFromParent();
    _createCar(index);
    Rack& rack = *_racks->getRackById(App::CAR_PART_BODIES);
    rack.showAllParts();
    rack.hidePart(index);
    _play("select_bodies");
}

void MakeNative::_createCar(int index) {
    if (index >= std::ssize(_cars))
        return log::error("ERROR : MakeNative : _createCar > no car in library with index {}", index);
    _car = addChildAt(_cars[index], childIndex(*_arms));
    _car->drawing();  // its first coat
    _car->setScale(ART_SCALE);
    const Rect body = _car->bodyMask().bounds() * ART_SCALE;
    const double centred = (_screenWidth - body.width) / 2;
    // On a screen 1000 wide, a body of 400 is centred at 300. The first car starts its own width
    // to the left of 0 and drives to that place.
    _car->setPosition(_shownFirstCar ? centred : -_car->width(), _screenHeight - body.height - BODY_ABOVE_EDGE);
    if (_shownFirstCar) return;

    _play("scrape");
    _carTween.cancel();
    _carTween = _juggler.tween(*_car, DRIVE_IN_SECONDS, Ease::Out).x(centred).onComplete(this, [this] {
        _shownFirstCar = true;
        bubble(CAR_SHOWING, true);
    });
}

void MakeNative::_highlightLockPoints(bool on) {
    if (_car) _car->highlightLockPoints(step(), on);
}

/// The arms work on what the step just left changed, once its rack is out of the way.
void MakeNative::_onRackHidden() {
    if (!_armsMoving) return _carryOn();
    // The index has already moved, so the step left is one back: going left from wheels (1) makes
    // it 2, and entry 1 is read.
    const std::string_view left = MAKE_ORDER.at(_currRackIndex + (direction == DIRECTION_LEFT ? -1 : 1));
    _arms->doAction(left == App::CAR_PART_WHEELS ? fmt::format("{}{}", left, _car->index() + 1) : std::string(left));
}

void MakeNative::_carryOn() { _finished() ? _car->drive(DRIVE_OFF_SPEED, true) : dispatch(RACK_HIDDEN); }

bool MakeNative::_checkWheels() {
    const bool complete = _car && _car->hasAllWheels();
    dispatch(complete ? SHOW_NEXT_BUTTON : HIDE_NEXT_BUTTON);
    return complete;
}

}  // namespace game::workshop
