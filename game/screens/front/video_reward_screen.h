#pragma once

#include "game/screens/custom_screen_base.h"

namespace game {

/// Shows the advert that is due, if there is one, and then offers the bonus game whatever became of it.
class VideoRewardScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;

private:
    void _nextScreen();
};

}  // namespace game
