#pragma once

#include "tools/play/player.h"

namespace play {

/// Called with the name of each screen and popup once it has settled, where the tour would take its picture.
using TourStop = std::function<void(const std::string& name)>;

/// Plays the whole game by touches alone, in the language of that code, and leaves a numbered picture of every screen
/// and popup in `folder`, unless it is empty. The game has to be on its first run. Throws an `Error` when a way on is
/// missing, or the game logs an error.
void runTour(Player& player, const Path& folder, const std::string& language = "en", const TourStop& atEachStop = {});

/// The tour's first leg without its pictures: from a first run to the title.
void passFirstRun(Player& player);

}  // namespace play
