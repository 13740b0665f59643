/*
 * Plays the help clip from a step's label and, at the end of the segment, goes idle and reports
 * which step was shown.
 */
#include "game/screens/make/nativelayer/help.h"

#include "framework/app/statics.h"

namespace game::workshop {

void Help::playState(std::string_view step) {
    _state = step;
    gotoAndPlay(step);
}

void Help::reset() {
    _state.clear();
    gotoAndStop(1);
}

void Help::_init() {
    constexpr std::array SEGMENT_ENDS{150, 269, 534, 663, 784};
    scaleBy(ART_SCALE);
    setTouchable(false);
    stop();
    for (const int frame : SEGMENT_ENDS)
        addFrameScript(frame, [this] { dispatch(FrameEvent::FRAME, FrameEvent(*this)); });
    addEventListener(FrameEvent::FRAME, this, [this] {
        // Copied first, because `reset` clears `_state` and the event must still carry the step.
        const std::string step = _state;
        reset();
        dispatch(COMPLETE, step);
    });
}

}  // namespace game::workshop
