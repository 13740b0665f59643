#pragma once

#include <cmath>

#include "framework/prelude.h"
#include "platform/core/clock.h"
#include "platform/display/node.h"

namespace framework {

/// Bobs an object about the height at which it stood, one step for each frame.
class Bounce : public EventDispatcher, public Animatable {
public:
    /// `speed` is in radians for each step.
    Bounce(Node& item, Clock& clock, double distance = 10, double speed = 0.35)
        : _item(&item), _juggler(&clock), _startY(item.y()), _distance(distance), _speed(speed) {}

    Node* item() const { return _item.get(); }
    void start() {
        if (_juggler) _juggler->add(this);
    }
    void stop() {
        if (_juggler) _juggler->remove(this);
    }
    void advanceTime(double /*seconds*/) override {
        _counter += _speed;
        if (_item) _item->setY(_startY + std::sin(_counter) * _distance);
    }

protected:
    Weak<Node> _item;
    Weak<Clock> _juggler;
    double _startY;
    double _distance;
    double _speed;
    double _counter = 0;
};

}  // namespace framework
