#pragma once

#include "framework/screendata/resource_items.h"
#include "platform/core/clock.h"
#include "platform/display/container.h"

namespace framework {

/// Covers the stage and sends `EVT_ACTIVATE`; then, when told to, uncovers it and sends `EVT_COMPLETE`.
class ITransition : public Container, public Animatable {
public:
    virtual void play() = 0;
    virtual void completeTransition() = 0;
};

class ITransitionFactory {
public:
    virtual ~ITransitionFactory() = default;
    /// Null for a type that it does not know.
    virtual std::shared_ptr<ITransition> createTransition(const TransitionData& data) = 0;
};

class TransitionFactory : public ITransitionFactory {
public:
    std::shared_ptr<ITransition> createTransition(const TransitionData& data) override;
};

class FadeTransition : public ITransition {
public:
    FadeTransition(const TransitionData& data, Clock& clock);

    void play() override;
    void completeTransition() override;
    void advanceTime(double /*seconds*/) override {}

private:
    void _fade(double alpha, EventType<> thenSend);

    Clock& _clock;
    double _seconds;
};

}  // namespace framework
