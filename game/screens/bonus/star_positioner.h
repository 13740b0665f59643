#pragma once

#include "game/prelude.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"

namespace game::bonus {

/// The pen that draws the course: it follows a wave between two limits and says where each star goes.
class StarPositioner : public EventDispatcher {
public:
    static constexpr EventType<Point> CREATE_STAR{"onCreateStar"};

    /// The upper limit is the smaller y.
    StarPositioner(double startX, double spacing, double upperLimit = 0, double lowerLimit = 400);

    /// Moves the pen on. A wave takes 200 steps whatever their size, so a change of step makes the pen jump in y.
    void updateXMove(double step);

    double x() const { return _totalXMove; }
    double y() const { return _currY; }

    /// A new limit takes hold when the pen next turns towards it.
    double upperLimit() const { return _nextUpperLimit; }
    double lowerLimit() const { return _nextLowerLimit; }
    void setUpperLimit(double y) { _nextUpperLimit = y; }
    void setLowerLimit(double y) { _nextLowerLimit = y; }

private:
    void _turnIfPastCrest(double previousY);

    double _spacing;
    double _upperLimit;
    double _lowerLimit;
    double _nextUpperLimit = _upperLimit;
    double _nextLowerLimit = _lowerLimit;
    double _totalXMove;
    double _currY = (_upperLimit + _lowerLimit) / 2;
    int _currDir = 1;  ///< the sign of its movement in y
    double _prevDispatchX = 0;
};

}  // namespace game::bonus
