#pragma once

#include "platform/core/object.h"

namespace platform {

/// The game steps at this rate on every display.
inline constexpr int FRAME_RATE = 60;
inline constexpr double STEP_SECONDS = 1.0 / FRAME_RATE;
/// After a stall, the frame loop takes at most this many steps before it draws again.
inline constexpr int MAX_CATCH_UP_STEPS = 4;
/// Sixty steps add up to a hair under one second; a wait is over when no more than this is left of it.
inline constexpr double TIME_TOLERANCE = 1e-9;

/// Something that a clock can move.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// A tween, delayed call or timer that was started. Dropping the handle leaves it running.
class Pending {
public:
    Pending() = default;
    explicit Pending(Object* task) : _task(task) {}

    /// Stops it where it is, without its completion call. Does nothing when it is over or was never started.
    void cancel() const {
        if (_task) _task->dispose();
    }
    bool running() const { return bool(_task); }

private:
    Weak<Object> _task;
};

}  // namespace platform
