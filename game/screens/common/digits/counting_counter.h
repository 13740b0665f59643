#pragma once

#include "game/screens/common/digits/numbers.h"

namespace game::race {

/// The purse of an end panel: four digits that roll up one coin at a time. They stand where the panel's plate is.
class CountingCounter : public Digits, public Animatable {
public:
    CountingCounter(const AssetCreator::Atlas& atlas, Clock& clock, int startValue);
    /// With its digits elsewhere: `centres` are their x, from the left.
    CountingCounter(const AssetCreator::Atlas& atlas, Clock& clock, int startValue, const std::vector<double>& centres,
                    double centreY);

    /// Starts rolling up by that many.
    void addCount(int steps);
    void advanceTime(double seconds) override;

private:
    Weak<Clock> _juggler;
    int _stepsLeft = 0;
    double _timeCounter = 0;
};

}  // namespace game::race
