/*
 * Drives a tween by the time it is handed: `advanceTime` waits out the delay, reads the start
 * values once, then sets each value between its two ends. Callbacks may end the tween or its
 * target, so `_stillWanted` is asked again after them. The end disposes the tween.
 */
#include "platform/core/tween.h"

#include <cmath>

namespace platform {

void Tween::animate(std::function<double()> get, std::function<void(double)> set, double to) {
    _values.push_back({std::move(get), std::move(set), to, to});
}

void Tween::advanceTime(double seconds) {
    if (!_stillWanted()) return;
    _elapsed += seconds;
    if (_elapsed <= TIME_TOLERANCE && _elapsed < _duration) return;

    // Holds the target to the end of this step, as a setter or callback may drop its last other
    // owner.
    const auto target = _target->keepAlive();
    if (!std::exchange(_started, true)) {
        _onStart();
        if (!_stillWanted()) return;
        for (Value& value : _values) value.from = value.get();
    }

    // The last step uses exactly 1, so that rounding cannot leave a value short of its end.
    const bool complete = _elapsed >= _duration - TIME_TOLERANCE;
    const double progress = complete ? 1 : eased(_ease, _elapsed / _duration);
    for (const Value& value : _values) value.set(std::lerp(value.from, value.to, progress));
    _onUpdate();

    if (complete && _stillWanted()) {
        dispose();  // first, so that the callback finds the tween over
        _onComplete();
    }
}

bool Tween::_stillWanted() {
    if (!_target || _onStart.orphaned() || _onUpdate.orphaned() || _onComplete.orphaned()) dispose();
    return !disposed();
}

void Tween::Callback::operator()() const {
    if (!owner) return;
    const auto alive = owner->keepAlive();
    call();
}

}  // namespace platform
