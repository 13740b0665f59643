/*
 * Scales a bounce's distance down on each advance until it is below 1, then stops, puts the item
 * back at its start height and tells the listeners.
 */
#pragma once

#include "framework/evt/events.h"
#include "framework/motion/bounce.h"
#include "game/prelude.h"

namespace game::workshop {

/// A bounce that dies away, and then puts its item back and sends `COMPLETE`.
class CarBouncer : public Bounce {
public:
    static constexpr EventType<> COMPLETE = Events::EVT_COMPLETE;

    using Bounce::Bounce;

    void start(bool longBounce = false) {
        _damping = longBounce ? LONG_DAMPING : SHORT_DAMPING;
        Bounce::start();
    }

    void advanceTime(double seconds) override {
        if (_distance >= 1) {
            Bounce::advanceTime(seconds);
            // Applied once per call, whatever `seconds` is: this factor alone brings a distance of
            // 10 below 1 in 45 calls at 0.95, or in 114 at 0.98.
            _distance *= _damping;
            return;
        }
        stop();
        if (_item) _item->setY(_startY);
        dispatch(COMPLETE);
    }

private:
    static constexpr double SHORT_DAMPING = 0.95;
    static constexpr double LONG_DAMPING = 0.98;

    double _damping = SHORT_DAMPING;
};

}  // namespace game::workshop
