#pragma once

#include "framework/prelude.h"
#include "platform/core/clock.h"
#include "platform/display/node.h"

namespace framework {

/// Hides an object that has been placed, and later pops it in from a tenth of its size.
class SpringIn {
public:
    /// The object has to have its parent already.
    SpringIn(Node& object, Clock& clock, double seconds = 0.4);
    SpringIn(const SpringIn&) = delete;
    SpringIn& operator=(const SpringIn&) = delete;
    ~SpringIn() { stop(); }

    void start();
    /// Shows the object in its place at once.
    void display();
    void stop() { _tween.cancel(); }
    void dispose();

private:
    struct State {
        Point position;
        Point scale;
    };

    void _show(const State& state, bool visible);

    Weak<Node> _object;
    Weak<Clock> _clock;
    double _seconds;
    State _placed;
    State _start;
    Pending _tween;
};

}  // namespace framework
