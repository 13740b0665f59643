#pragma once

#include "game/screens/bonus/car.h"

namespace game::bonus {

/// The opening shot: the car plunges down a ramp, from above the stage to below it.
class IntroAnim : public Container, public Animatable {
public:
    static constexpr EventType<> COMPLETE{"onComplete"};

    IntroAnim(double screenWidth, const Atlases& atlases, const ArmatureWrappers& skeletons, Clock& juggler);

    void start() { _juggler.add(this); }
    void stop() { _juggler.remove(this); }
    void advanceTime(double seconds) override;

    const Car& car() const { return *_car; }

private:
    Clock& _juggler;
    std::shared_ptr<Car> _car;
    double _totalTime = 0;
};

}  // namespace game::bonus
