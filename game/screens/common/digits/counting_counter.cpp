/*
 * Rolls the shown number up by one at a time while it is on the clock, and leaves the clock when
 * no steps remain.
 */
#include "game/screens/common/digits/counting_counter.h"

namespace game::race {
namespace {

constexpr double COUNT_SPEED = 0.05;  // seconds for each step
constexpr std::array DIGITS_X{145.0, 161.0, 177.0, 193.0};
constexpr double DIGITS_Y = 150;

}  // namespace

CountingCounter::CountingCounter(const AssetCreator::Atlas& atlas, Clock& clock, int startValue)
    : CountingCounter(atlas, clock, startValue, {DIGITS_X.begin(), DIGITS_X.end()}, DIGITS_Y) {}

CountingCounter::CountingCounter(const AssetCreator::Atlas& atlas, Clock& clock, int startValue,
                                 const std::vector<double>& centres, double centreY)
    : Digits(atlas, centres, centreY), _juggler(&clock) {
    setValue(startValue);
}

void CountingCounter::addCount(int steps) {
    // Replaces any steps still left rather than adding to them.
    _stepsLeft = steps;
    _juggler->add(this);
}

void CountingCounter::advanceTime(double seconds) {
    _timeCounter += seconds;
    if (_timeCounter < COUNT_SPEED - TIME_TOLERANCE) return;
    // Keeps the surplus: 0.06 seconds leave 0.01 for the next step. One call makes one step at
    // most.
    _timeCounter -= COUNT_SPEED;
    if (_stepsLeft > 0) setValue(value() + 1);
    if (--_stepsLeft <= 0) _juggler->remove(this);
}

}  // namespace game::race
