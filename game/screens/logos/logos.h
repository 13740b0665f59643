#pragma once

#include "game/prelude.h"
#include "platform/clips/clip.h"

namespace game::logos {

/// The animation in which the game's name is put together. It waits on its first frame until it is started.
class Logos : public Clip {
public:
    static constexpr EventType<> END{"onEnd"};

    Clip& bg() const { return *child<Clip>("bg"); }
    void start();

protected:
    void _init() override;
};

}  // namespace game::logos
