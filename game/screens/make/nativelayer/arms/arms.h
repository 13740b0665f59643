#pragma once

#include "game/prelude.h"
#include "platform/clips/clip.h"

namespace game::workshop {

/// A character's arms, which work on the car after a step. Each character has its own symbol, and all have this
/// timeline. They bubble `PLAY_SOUND` as they work, and send `FrameEvent::FRAME` at the end of a segment, where the
/// host stops them.
class Arms : public Clip {
public:
    static std::shared_ptr<Arms> of(std::string_view character);
    void doAction(std::string_view label) { gotoAndPlay(label); }

protected:
    void _init() override;
};

}  // namespace game::workshop
