/*
 * Makes fade transitions and runs them in two halves, a tween to opaque and a tween back to clear,
 * each sending its event once its tween completes.
 */
#include "framework/transitions/transition.h"

#include "framework/app/app_data.h"
#include "framework/evt/events.h"
#include "platform/display/quad.h"

namespace framework {

std::shared_ptr<ITransition> TransitionFactory::createTransition(const TransitionData& data) {
    return data.transitionType == TransitionData::TYPE_FADE ? make<FadeTransition>(data, animationClock()) : nullptr;
}

// The clock is kept by reference and must outlive the transition. A negative speed gives a
// duration of 0.
FadeTransition::FadeTransition(const TransitionData& data, Clock& clock)
    : _clock(clock), _seconds(data.speed > 0 ? data.speed : 0) {
    add<Quad>(AppData::inst().stageW, AppData::inst().stageH, data.color);
    setAlpha(0);
}

void FadeTransition::play() { _fade(1, Events::EVT_ACTIVATE); }

void FadeTransition::completeTransition() { _fade(0, Events::EVT_COMPLETE); }

void FadeTransition::_fade(double alpha, EventType<> thenSend) {
    _clock.tween(*this, _seconds).alpha(alpha).onComplete(this, [this, thenSend] { dispatch(thenSend); });
}

}  // namespace framework
