/*
 * Turns steps in x into a sine wave in y, and dispatches a star's place whenever the pen has gone
 * at least the spacing since the last one.
 */
#include "game/screens/bonus/star_positioner.h"

#include <cmath>

namespace game::bonus {
namespace {

constexpr double RADIANS_PER_STEP = 0.01 * std::numbers::pi;

}  // namespace

StarPositioner::StarPositioner(double startX, double spacing, double upperLimit, double lowerLimit)
    : _spacing(spacing), _upperLimit(upperLimit), _lowerLimit(lowerLimit), _totalXMove(startX) {}

void StarPositioner::updateXMove(double step) {
    // The step is a divisor below.
    if (step == 0) return;
    const double previousY = _currY;
    _totalXMove += step;
    const double amplitude = (_lowerLimit - _upperLimit) / 2;
    // With limits 0 and 400, an x of 50 steps gives a sine of 1 and y 400, and 150 steps give y 0.
    _currY = _upperLimit + amplitude * (1 + std::sin(_totalXMove / step * RADIANS_PER_STEP));
    _turnIfPastCrest(previousY);

    // The overshoot is not carried over: a spacing of 50 with steps of 20 puts stars 60 apart.
    if (_totalXMove - _prevDispatchX < _spacing) return;
    _prevDispatchX = _totalXMove;
    dispatch(CREATE_STAR, {_totalXMove, _currY});
}

void StarPositioner::_turnIfPastCrest(double previousY) {
    if ((_currY - previousY) * _currDir >= 0) return;
    _currDir = -_currDir;
    // Now heading for the smaller y, so only that limit changes. Near a crest the far limit has
    // almost no weight in y, which avoids a jump.
    if (_currDir < 0) {
        _upperLimit = _nextUpperLimit;
    } else {
        _lowerLimit = _nextLowerLimit;
    }
}

}  // namespace game::bonus
