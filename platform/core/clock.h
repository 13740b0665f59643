#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/animatable.h"
#include "platform/core/tween.h"

namespace platform {

/// Advances objects, tweens and delayed calls in the order in which they joined; one that joins during a step starts
/// with the next. A clock can be put on another, and stands still while it is off it.
class Clock : public Object, public Animatable {
public:
    /// Advances `object`, without owning it, until it is removed or gone. Adding it twice changes nothing.
    template <class T>
    void add(T* object) {
        _add(object, object, nullptr);
    }
    template <class T>
    void add(const std::shared_ptr<T>& object) {
        add(object.get());
    }
    void remove(const Animatable* object);
    template <class T>
    void remove(const std::shared_ptr<T>& object) {
        remove(object.get());
    }
    bool contains(const Animatable* object) const;
    /// Removes everything.
    void purge();
    int size() const;

    /// Starts a tween of `target`; the result says what it changes.
    template <class Target>
    TweenBuilder<Target> tween(Target& target, double seconds, Ease ease = Ease::Linear) {
        auto tween = make<Tween>(target, seconds, ease);
        _add(tween.get(), tween.get(), tween);
        return {*tween, target};
    }
    void removeTweens(const Object& target);

    /// Calls a method of `owner`, or a lambda, once after `seconds`; 0 means at the next step.
    template <class Owner, class Handler>
    Pending delayCall(Owner* owner, double seconds, Handler handler) {
        return _call(owner, seconds, false, detail::bindTo(owner, std::move(handler)));
    }
    /// Calls it every `seconds`, and at most once in a step, until it is cancelled.
    template <class Owner, class Handler>
    Pending repeatCall(Owner* owner, double seconds, Handler handler) {
        return _call(owner, seconds, true, detail::bindTo(owner, std::move(handler)));
    }

    void advanceTime(double seconds) override;
    /// How many times it has advanced. Whatever happens between two steps, such as drawing a frame more than once,
    /// sees the same count.
    int64_t steps() const { return _steps; }

protected:
    void _dispose() override;

private:
    struct Entry {
        Weak<Object> object;  // cleared on removal; the entry itself goes after the step
        Animatable* animatable;
        std::shared_ptr<Object> owned;
    };

    void _add(Object* object, Animatable* animatable, std::shared_ptr<Object> owned);
    Pending _call(Object* owner, double seconds, bool repeats, std::function<void()> call);
    static void _drop(Entry& entry);

    std::vector<Entry> _entries;
    int64_t _steps = 0;
};

/// The global animation clock. It stands still while the stage is stopped.
Clock& animationClock();
/// The frame loop's own clock, which nothing pauses. Timers and timelines run on it.
Clock& frameClock();

}  // namespace platform
