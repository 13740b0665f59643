#pragma once

#include "framework/game.h"
#include "game/prelude.h"

namespace game {

/// The game's root: it restores the save data and the language before the first screen.
class CustomGame : public Game {
protected:
    void _init() override;
    std::shared_ptr<LoadingClip> createLoadingClip() override;
    void onScreenInit() override;
};

}  // namespace game
