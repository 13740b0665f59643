/*
 * Holds the state of a tween, and the builder that fills it in. A `TweenBuilder` passes each call
 * of its chain on to the `Tween` it refers to, naming a property by the target's getter and
 * setter. The tween keeps these as functions of a plain number, so it need not know the target's
 * type. It holds the target and the callbacks' owners weakly, and looks at each step whether they
 * still exist. Properties belong before the first step, since start values are read only then.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/core/animatable.h"
#include "platform/core/ease.h"
#include "platform/core/event.h"

namespace platform {

/// Moves numbers of one target to their end values, reading where they start at its first step.
/// It ends early and silently when its target, or the owner of one of its callbacks, is gone.
class Tween : public Object, public Animatable {
public:
    Tween(Object& target, double seconds, Ease ease) : _target(&target), _duration(seconds), _ease(ease) {}

    void animate(std::function<double()> get, std::function<void(double)> set, double to);
    // A delay is time below zero: after `setDelay(0.5)`, steps of 0.2 lead to -0.3, -0.1 and 0.1,
    // and the motion starts at the third, already 0.1 seconds in. A call in the middle of the
    // motion would throw away the time that has passed.
    void setDelay(double seconds) { _elapsed = -seconds; }
    void onStart(Object* owner, std::function<void()> call) { _onStart = {owner, std::move(call)}; }
    void onUpdate(Object* owner, std::function<void()> call) { _onUpdate = {owner, std::move(call)}; }
    void onComplete(Object* owner, std::function<void()> call) { _onComplete = {owner, std::move(call)}; }

    const Object* target() const { return _target.get(); }
    void advanceTime(double seconds) override;

private:
    struct Value {
        std::function<double()> get;
        std::function<void(double)> set;
        // Equal to `to` until the first step after the delay reads the real start.
        double from;
        double to;
    };
    struct Callback {
        Weak<Object> owner;
        std::function<void()> call;

        // A callback that was not set has an empty `call` and cannot end the tween. One that was
        // set with a null owner counts as orphaned, and ends it at the next step.
        bool orphaned() const { return call && !owner; }
        void operator()() const;
    };

    bool _stillWanted();

    Weak<Object> _target;
    double _duration;
    Ease _ease;
    // Seconds into the motion; negative while a delay runs.
    double _elapsed = 0;
    bool _started = false;
    std::vector<Value> _values;
    Callback _onStart, _onUpdate, _onComplete;
};

/// What `Clock::tween` gives, to say in one sentence what moves:
/// `_slide = juggler->tween(*rack, 0.7, Ease::OutBounce).y(0).onComplete(this, &Racks::_onShowing);`
template <class Target>
class TweenBuilder {
public:
    TweenBuilder(Tween& tween, Target& target) : _tween(tween), _target(target) {}

    TweenBuilder& x(double to) { return property(&Target::x, &Target::setX, to); }
    TweenBuilder& y(double to) { return property(&Target::y, &Target::setY, to); }
    TweenBuilder& width(double to) { return property(&Target::width, &Target::setWidth, to); }
    TweenBuilder& height(double to) { return property(&Target::height, &Target::setHeight, to); }
    TweenBuilder& scaleX(double to) { return property(&Target::scaleX, &Target::setScaleX, to); }
    TweenBuilder& scaleY(double to) { return property(&Target::scaleY, &Target::setScaleY, to); }
    TweenBuilder& scale(double to) { return scaleX(to).scaleY(to); }
    TweenBuilder& rotation(double radians) { return property(&Target::rotation, &Target::setRotation, radians); }
    TweenBuilder& degrees(double to) { return property(&Target::degrees, &Target::setDegrees, to); }
    TweenBuilder& alpha(double to) { return property(&Target::alpha, &Target::setAlpha, to); }

    /// Any other number of the target, by its two methods or by two lambdas that take the target.
    template <class Get, class Set>
    TweenBuilder& property(Get get, Set set, double to) {
        // `std::ref` binds the target itself, where a plain argument would be copied. The bound
        // functions refer to the target and not to this builder, so they stay usable when the
        // builder is gone.
        _tween.animate(std::bind_front(get, std::ref(_target)), std::bind_front(set, std::ref(_target)), to);
        return *this;
    }

    TweenBuilder& delay(double seconds) {
        _tween.setDelay(seconds);
        return *this;
    }
    template <class Owner, class Handler>
    TweenBuilder& onStart(Owner* owner, Handler handler) {
        _tween.onStart(owner, detail::bindTo(owner, std::move(handler)));
        return *this;
    }
    template <class Owner, class Handler>
    TweenBuilder& onUpdate(Owner* owner, Handler handler) {
        _tween.onUpdate(owner, detail::bindTo(owner, std::move(handler)));
        return *this;
    }
    template <class Owner, class Handler>
    TweenBuilder& onComplete(Owner* owner, Handler handler) {
        _tween.onComplete(owner, detail::bindTo(owner, std::move(handler)));
        return *this;
    }

    operator Pending() const { return Pending(&_tween); }

private:
    Tween& _tween;
    Target& _target;
};

}  // namespace platform
