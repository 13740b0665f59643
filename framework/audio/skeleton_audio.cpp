/*
 * Listens for frame labels on a whole tree of armatures and passes on those that name a sound.
 */
#include "framework/audio/skeleton_audio.h"

namespace framework {

void SkeletonAudio::addListeners(Armature& armature) {
    armature.addEventListener(Armature::MOVEMENT_FRAME, this, &SkeletonAudio::_onLabel);
    for (const auto& child : armature.childArmatures()) addListeners(*child);
}

void SkeletonAudio::removeEventListeners(Armature& armature) {
    armature.removeEventListeners(this);
    for (const auto& child : armature.childArmatures()) removeEventListeners(*child);
}

void SkeletonAudio::_onLabel(const std::string& label) {
    constexpr std::string_view PREFIX = "sound_";
    // `sound_door` calls back with `door`; the bare prefix calls back with an empty string.
    if (label.starts_with(PREFIX)) _play(label.substr(PREFIX.size()));
}

}  // namespace framework
