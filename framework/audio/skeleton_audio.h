#pragma once

#include <functional>

#include "framework/prelude.h"
#include "platform/skeleton/armature.h"

namespace framework {

/// Calls back with the rest of every frame label that begins "sound_".
class SkeletonAudio : public Object {
public:
    explicit SkeletonAudio(std::function<void(const std::string&)> play) : _play(std::move(play)) {}

    /// Watches the armature and all its child armatures.
    void addListeners(Armature& armature);
    void removeEventListeners(Armature& armature);

private:
    void _onLabel(const std::string& label);

    std::function<void(const std::string&)> _play;
};

}  // namespace framework
