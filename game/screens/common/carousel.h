#pragma once

#include <cmath>

#include "game/prelude.h"
#include "platform/core/animatable.h"
#include "platform/core/clock.h"
#include "platform/display/touch.h"

namespace game {

/// The drag of a carousel: a row of cards that one finger carries along x and that then settles on a card. The
/// gallery's garages, the character strip and the shop's strip all move so.
class Carousel {
public:
    /// A finger that has carried the row further than this, in units, is no longer tapping.
    static constexpr double TAP_SLACK = 10;
    static constexpr double SETTLE_SECONDS = 0.4;

    /// True for the events of the finger that carries the row, as `OneFinger::follows`.
    bool follows(const Touch& touch) { return _finger.follows(touch); }
    bool fingerDown() const { return _finger.down(); }
    /// Forgets the finger, whose remaining events then move nothing: for a row that is switched off.
    void release() { _finger.release(); }
    /// Forgets the finger and the drag: for a row that is made anew.
    void forget() {
        release();
        _dragging = false;
    }

    /// The row, at `x`, is taken hold of: it stops settling where it is.
    void begin(double x) {
        _settling.cancel();
        _startX = x;
        _dragging = true;
    }
    /// From `begin` until the row is given somewhere to settle.
    bool dragging() const { return _dragging; }
    /// Whether the row, at `x`, has gone further from where it was taken than a tap may.
    bool carried(double x) const { return std::abs(x - _startX) > TAP_SLACK; }
    /// Where a row at `x` settles: on the nearest of the places `spacing` apart from `centre`, once `carry` more is
    /// added in the direction that it was dragged.
    double destination(double x, double centre, double spacing, double carry) const {
        const double thrown = x - centre + (x > _startX ? carry : -carry);
        return centre + std::round(thrown / spacing) * spacing;
    }

    /// Slides `row` to `x`, which ends the drag, and stops any earlier slide. The result takes a completion call.
    template <class Row>
    TweenBuilder<Row> settle(Clock& clock, Row& row, double x, double seconds = SETTLE_SECONDS, Ease ease = Ease::Out) {
        _settling.cancel();
        _dragging = false;
        TweenBuilder<Row> slide = clock.tween(row, seconds, ease).x(x);
        _settling = slide;
        return slide;
    }
    bool settling() const { return _settling.running(); }

private:
    OneFinger _finger;
    Pending _settling;
    double _startX = 0;
    bool _dragging = false;
};

}  // namespace game
