/*
 * Puts a saved car together from its body, driver and wheels, and provides the shaking and wheel
 * control shared by the carts derived from it. `_buildSaved` does the assembly, and the wheels
 * stand still until `_startWheels` is called. Disposal stops the shaking and detaches the driver
 * before the container itself goes.
 */
#include "game/screens/common/cart/cart.h"

#include <algorithm>

namespace game::race {
namespace {

constexpr double CAR_SCALE = 0.3;
constexpr double SHAKE_DISTANCE = 3;
constexpr double SHAKE_SPEED = 0.8;

}  // namespace

void Cart::_buildSaved(const CarData& record, int slot, const Atlases& atlases, ArmatureWrapper& character) {
    // Slots count from 0 and atlases from 1: slot 0 uses the region `car1` of the atlas `car1`.
    const std::string id = "car" + std::to_string(slot + 1);
    if (const auto body = _car->addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, id), id)))
        body->setScale(CAR_SCALE);
    // Saved offsets are in the units of the unscaled body, so they shrink with it, or driver and
    // wheels would sit too far out.
    _addDriver(character, record.characterStageOffSet * CAR_SCALE);
    for (const WheelData& wheel : record.wheelDatas) _addWheel(wheel.typeIndex, wheel.stageOffSet * CAR_SCALE, atlases);
    // Without wheels there is no ground line, and `minmax` needs at least one element. The car
    // then keeps its position.
    if (_wheels.empty()) return;

    const auto [rear, front] = std::ranges::minmax(_wheels, {}, &Node::x);
    const double ground = _wheels.front()->y() + _wheels.front()->height() / 2;
    // Puts the cart's origin on the ground midway between the outermost wheels. With hubs at x 30
    // and 90, y 40 and wheels 20 high, the ground is at 50 and the car moves to (-60, -50). The
    // first wheel stands for all in height.
    _car->setPosition(-(rear->x() + front->x()) / 2, -ground);
}

void Cart::_addDriver(ArmatureWrapper& character, Point seat) {
    _driverDisplay = _car->addChild(character.sp());
    _driverDisplay->setPosition(seat);
    _driverDisplay->setVisible(true);
    _driver = make<Driver>(character);
}

void Cart::_addWheel(int typeIndex, Point hub, const Atlases& atlases) {
    _wheels.emplace_back(_car->add<SoapBoxWheel>(typeIndex, atlases, *_juggler))->setPosition(hub);
}

void Cart::_startWheels() {
    for (const auto& wheel : _wheels) wheel->start();
}

void Cart::_setWheelSpeed(double speed) {
    for (const auto& wheel : _wheels) wheel->speed = speed;
}

void Cart::shake() {
    // A second call during a shake is ignored, so two shakers never move the cart at once.
    if (shaking()) return;
    _shaker = make<Shaker>(*this, *_juggler, SHAKE_DISTANCE, SHAKE_SPEED);
    _shaker->addEventListener(Shaker::COMPLETE, this, &Cart::_stopShake);
    _shaker->start();
}

void Cart::_stopShake() {
    // Reached both on completion and from `_dispose`, where no shake may ever have begun.
    if (_shaker) _shaker->dispose();
}

void Cart::_dispose() {
    _stopShake();
    if (_driver) _driver->dispose();
    // The display comes from the character's wrapper, not from the cart, so it is taken out before
    // the container is disposed.
    if (_driverDisplay) _car->removeChild(*_driverDisplay);
    Container::_dispose();
}

}  // namespace game::race
