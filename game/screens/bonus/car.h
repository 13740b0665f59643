#pragma once

#include "game/screens/bonus/soap_box.h"
#include "platform/display/quad.h"

namespace game::bonus {

/// The player's soap box with the three unseen boxes that touch stars and rings. Its origin lies between the wheels.
class Car : public Container {
public:
    Car(const Atlases& atlases, const ArmatureWrappers& skeletons, Clock& juggler);

    /// Behind the car, its rear half, and above the first.
    const Node& hit1() const { return *_hit1; }
    const Node& hit2() const { return *_hit2; }
    const Node& hit3() const { return *_hit3; }

    bool popBalloon() { return _userSoapBox->popBalloon(); }
    double getCarHight() const { return _userSoapBox->getCarHight(); }

private:
    std::shared_ptr<Quad> _addHitBox(const Rect& quarter);

    std::shared_ptr<SoapBox> _userSoapBox;
    std::shared_ptr<Quad> _hit1;
    std::shared_ptr<Quad> _hit2;
    std::shared_ptr<Quad> _hit3;
};

}  // namespace game::bonus
