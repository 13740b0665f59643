#pragma once

#include "game/screens/common/cart/cart.h"

namespace game::bonus {

using race::Driver;
using race::Shaker;
using race::SoapBoxWheel;

/// The car of the racing slot, hanging from the three balloons that are the player's lives.
class SoapBox : public race::Cart, public Animatable {
public:
    /// The driver and the balloons are copies, so a screen can have several. Throws an `Error` when the slot is empty.
    SoapBox(const Atlases& atlases, const ArmatureWrappers& skeletons, Clock& juggler);

    /// Bursts red, then yellow, then blue. True when none is left.
    bool popBalloon();
    /// Without the balloons.
    double getCarHight() const { return _carHeight; }

    void accelerate() { _driver->accelerate(); }
    void decelerate() { _driver->decelerate(); }
    void start();
    void advanceTime(double /*seconds*/) override {}

protected:
    void _dispose() override;

private:
    std::shared_ptr<ArmatureWrapper> _character;
    std::array<std::shared_ptr<ArmatureWrapper>, 3> _balloons;
    size_t _popped = 0;
    double _carHeight = 0;
};

}  // namespace game::bonus
