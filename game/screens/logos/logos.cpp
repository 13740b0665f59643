/*
 * Holds the animation still until it is started, then plays it and its background, each stopping
 * at its own last frame, and reports the end through a frame event that it turns into END.
 */
#include "game/screens/logos/logos.h"

#include "framework/app/statics.h"
#include "framework/evt/events.h"

namespace game::logos {

void Logos::_init() {
    constexpr int LAST_FRAME = 216;
    setName(symbolName());
    scaleBy(ART_SCALE);
    stop();
    bg().stop();
    bg().addFrameScript(bg().totalFrames(), [this] { bg().stop(); });
    addFrameScript(LAST_FRAME, [this] {
        stop();
        dispatch(FrameEvent::FRAME, FrameEvent(*this));
    });
    addEventListener(FrameEvent::FRAME, this, [this] { dispatch(END); });
}

void Logos::start() {
    bg().play();
    play();
}

}  // namespace game::logos
