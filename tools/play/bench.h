#pragma once

#include <iosfwd>

#include "tools/play/player.h"

namespace play {

/// Measures five scenes, loading, saving and memory; prints a table, then the same figures as one line of JSON. The
/// game has to be on its first run. The figures mean something only in a release build on a quiet machine.
void runBench(Player& player, std::ostream& output);

}  // namespace play
