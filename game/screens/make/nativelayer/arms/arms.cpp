/*
 * Hangs sounds and stopping places on the frames of the arms' timeline. `_init` adds the scripts,
 * and `doAction` then plays from a label until the host reacts to a `FrameEvent::FRAME`.
 */
#include "game/screens/make/nativelayer/arms/arms.h"

#include <fmt/core.h>

#include "framework/evt/events.h"
#include "framework/utils/string_utils.h"
#include "game/data/application_statics.h"
#include "platform/clips/symbols.h"

namespace game::workshop {
namespace {

struct SoundCue {
    const char* id;
    std::vector<int> frames;
};
const std::array<SoundCue, 7> SOUNDS{{{"arms_bodies_1", {57, 97}},
                                      {"arms_bodies_2", {76, 117}},
                                      {"arms_paint_cans", {168}},
                                      {"arms_stickers", {260}},
                                      {"arms_wheels_1", {362, 452, 542, 632, 722, 769}},
                                      {"arms_wheels_2", {395, 485, 575, 665, 747}},
                                      {"arms_accessories", {815}}}};
// No frame is both here and in `SOUNDS`, so none gets two scripts. The paint can cue at 168, for
// example, falls in the segment from 149 to 243.
constexpr std::array SEGMENT_ENDS{149, 243, 352, 442, 532, 622, 712, 802, 865};

}  // namespace

std::shared_ptr<Arms> Arms::of(std::string_view character) {
    return makeSymbol<Arms>(
        fmt::format("com.tobbler.screens.make.nativelayer.arms.{}Arms", StringUtils::capitalise(character)));
}

void Arms::_init() {
    // The arms rest until `doAction` sets them going.
    stop();
    for (const SoundCue& sound : SOUNDS) {
        for (const int frame : sound.frames)
            addFrameScript(frame, [this, id = sound.id] { bubble(ApplicationStatics::PLAY_SOUND, id); });
    }
    for (const int frame : SEGMENT_ENDS)
        addFrameScript(frame, [this] { dispatch(FrameEvent::FRAME, FrameEvent(*this)); });
}

}  // namespace game::workshop
