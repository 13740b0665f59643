#pragma once

#include "game/screens/race/race_assets.h"

namespace game::race {

/// Shows, over the dimmed screen, how a swipe changes lanes.
class HelpPanel : public Container {
public:
    static constexpr EventType<> CLOSE{"onClose"};

    explicit HelpPanel(const RaceAssets& assets);

    void start() { _anim->play(); }
    void stop() { _anim->stop(); }

private:
    void _createText(const RaceAssets& assets);

    Weak<ArmatureWrapper> _anim;
};

}  // namespace game::race
