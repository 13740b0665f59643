/*
 * Lets the inherited bounce run for 0.4 seconds, then ends it at a later step that finds the
 * object within 2 units of its starting height, or gone.
 */
#pragma once

#include "framework/motion/bounce.h"
#include "game/prelude.h"

namespace game::race {

/// A short bounce, which leaves the object close to where it stood.
class Shaker : public Bounce {
public:
    static constexpr EventType<> COMPLETE{"onComplete"};

    using Bounce::Bounce;

    void start() {
        _elapsed = 0;
        _stopping = false;
        Bounce::start();
    }

    void advanceTime(double seconds) override {
        _elapsed += seconds;
        Bounce::advanceTime(seconds);
        // Being close counts only from the step after time is up.
        if (!_stopping) {
            _stopping = _elapsed >= SECONDS - TIME_TOLERANCE;
        } else if (!_item || std::abs(_item->y() - _startY) <= CLOSE_ENOUGH) {
            stop();
            dispatch(COMPLETE);
        }
    }

private:
    static constexpr double SECONDS = 0.4;
    static constexpr double CLOSE_ENOUGH = 2;

    double _elapsed = 0;
    bool _stopping = false;
};

}  // namespace game::race
