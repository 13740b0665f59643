#pragma once

#include <iosfwd>

#include "tools/play/player.h"

namespace play {

/// Runs one command for each line; "#" starts a comment. Throws an `Error` that names the line of the first that fails.
void runScript(Player& player, std::istream& commands, std::ostream& output);

}  // namespace play
