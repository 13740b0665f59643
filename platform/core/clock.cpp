/*
 * Steps a list of entries in the order in which they joined. Removal only clears an entry's
 * `object`, and `advanceTime` sweeps such entries out at its end, so places in the list hold while
 * callbacks add and remove. Tweens and delayed calls belong to their entries; other objects are
 * merely watched.
 */
#include "platform/core/clock.h"

#include <algorithm>

#include "platform/core/singletons.h"

namespace platform {
namespace {

class DelayedCall : public Object, public Animatable {
public:
    DelayedCall(Object* owner, double seconds, bool repeats, std::function<void()> call)
        : _owner(owner), _interval(seconds), _left(seconds), _repeats(repeats), _call(std::move(call)) {}

    void advanceTime(double seconds) override {
        if (!_owner) return dispose();
        _left -= seconds;
        if (_left > TIME_TOLERANCE) return;

        // The overshoot counts towards the next wait: with an interval of 0.1, 0.02 left and a
        // step of 0.05, the next wait is 0.07.
        _left = std::max(_left + _interval, 0.0);  // no backlog builds up when steps are longer than the interval
        // Over before its call runs, so the callback can start a successor without finding this
        // one still running.
        if (!_repeats) dispose();
        const auto owner = _owner->keepAlive();
        _call();
    }

private:
    Weak<Object> _owner;
    double _interval;
    double _left;
    bool _repeats;
    std::function<void()> _call;
};

struct GlobalClocks {
    Clock animation;
    Clock frame;
};

}  // namespace

void Clock::remove(const Animatable* object) {
    for (Entry& entry : _entries) {
        if (entry.animatable == object) _drop(entry);
    }
}

bool Clock::contains(const Animatable* object) const {
    // A removed entry may still be in the list until the sweep; it does not count, so its object
    // can be added again at once.
    return std::ranges::any_of(_entries,
                               [&](const Entry& entry) { return entry.object && entry.animatable == object; });
}

void Clock::purge() { std::ranges::for_each(_entries, _drop); }

int Clock::size() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const Entry& entry) { return bool(entry.object); }));
}

void Clock::removeTweens(const Object& target) {
    for (Entry& entry : _entries) {
        // Entries that own nothing give null here and are passed over.
        const auto* tween = dynamic_cast<const Tween*>(entry.owned.get());
        if (tween && tween->target() == &target) _drop(entry);
    }
}

void Clock::advanceTime(double seconds) {
    ++_steps;
    // `alive` keeps the memory until the step ends, while `self` tells whether a callback has
    // disposed of the clock.
    const Weak<Clock> self = this;
    const auto alive = keepAlive();
    // The count is fixed beforehand, so newcomers wait for the next step. It goes by index because
    // adding may move the entries in memory.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (!_entries[i].object) continue;
        // Lets an object remove or release itself during its own step.
        const auto object = _entries[i].object->keepAlive();
        _entries[i].animatable->advanceTime(seconds);
        if (!self) return;
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.object; });
}

void Clock::_dispose() {
    purge();
    Object::_dispose();
}

void Clock::_add(Object* object, Animatable* animatable, std::shared_ptr<Object> owned) {
    if (!contains(animatable)) _entries.push_back({object, animatable, std::move(owned)});
}

Pending Clock::_call(Object* owner, double seconds, bool repeats, std::function<void()> call) {
    const auto delayed = make<DelayedCall>(owner, seconds, repeats, std::move(call));
    _add(delayed.get(), delayed.get(), delayed);
    return Pending(delayed.get());
}

void Clock::_drop(Entry& entry) {
    // Disposing of it also ends it for any `Pending` that refers to it; an object that is not
    // owned is only forgotten.
    if (entry.owned) entry.owned->dispose();
    entry.object = {};
}

Clock& animationClock() { return singleton<GlobalClocks>().animation; }
Clock& frameClock() { return singleton<GlobalClocks>().frame; }

}  // namespace platform
