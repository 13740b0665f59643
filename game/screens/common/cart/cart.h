#pragma once

#include "game/data/car_data.h"
#include "game/screens/common/cart/driver.h"
#include "game/screens/common/cart/shaker.h"
#include "game/screens/common/cart/soap_box_wheel.h"

namespace game::race {

/// What the soap boxes of the race and of the bonus game have in common: a body, a driver and wheels, with the origin
/// on the ground between the wheels.
class Cart : public Container {
public:
    /// Rattles it for a moment, unless it is rattling already.
    virtual void shake();
    bool shaking() const { return _shaker && !_shaker->disposed(); }

protected:
    explicit Cart(Clock& clock) : _juggler(&clock) {}

    /// Builds the car that was saved in a slot, with `character` in its seat.
    void _buildSaved(const CarData& record, int slot, const Atlases& atlases, ArmatureWrapper& character);

    void _addDriver(ArmatureWrapper& character, Point seat);
    void _addWheel(int typeIndex, Point hub, const Atlases& atlases);

    void _startWheels();
    void _setWheelSpeed(double speed);
    /// Leaves y where the shake has put it.
    void _stopShake();

    /// The driver's animation is not the car's to dispose of.
    void _dispose() override;

    Weak<Clock> _juggler;
    const std::shared_ptr<Container> _car = add<Container>();
    std::vector<std::shared_ptr<SoapBoxWheel>> _wheels;
    std::shared_ptr<Driver> _driver;

private:
    Weak<Node> _driverDisplay;
    std::shared_ptr<Shaker> _shaker;
};

}  // namespace game::race
