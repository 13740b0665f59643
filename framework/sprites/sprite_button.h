#pragma once

#include "framework/prelude.h"
#include "platform/clips/clip.h"

namespace framework {

/// A clip that shrinks a little under a finger, and bubbles `CLICK` when the finger lifts without having left it.
class SpriteButton : public Clip {
public:
    static constexpr EventType<> CLICK{"onClick"};

    void enable(bool on = true);
    /// Brings the button from art units to logical ones.
    void scaleDown();

protected:
    void _init() override;

private:
    void _setDown(bool down);

    Point _normalScale;
    bool _down = false;
};

}  // namespace framework
