#pragma once

#include "tools/play/player.h"

namespace play {

/// Plays the whole game by touches alone, in the language of that code, and leaves a numbered picture of every screen
/// and popup in `folder`. The game has to be on its first run. Throws an `Error` when a way on is missing, or the game
/// logs an error.
void runTour(Player& player, const Path& folder, const std::string& language = "en");

/// The tour's first leg without its pictures: from a first run to the title.
void passFirstRun(Player& player);

}  // namespace play
