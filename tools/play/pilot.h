#pragma once

#include "game/screens/bonus/bonus_game.h"
#include "tools/play/player.h"

namespace play {

/// Flies the bonus game with one finger, steering for each ring in turn.
class Pilot {
public:
    /// The bonus game has to be the running screen.
    explicit Pilot(Player& player);

    const bonus::BonusGame& world() const { return _world; }
    /// Presses or lifts the finger if need be, and takes one step.
    void steer();
    void letGo();

private:
    Player& _player;
    const bonus::BonusGame& _world;
    double _lastY;
    bool _holding = false;
};

}  // namespace play
