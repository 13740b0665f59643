#pragma once

#include <iosfwd>

#include "tools/play/player.h"

namespace play {

/// Makes that many random gestures, then prints how often it came to each screen. Throws an `Error`, which names the
/// gesture, when the game throws, logs an error or leaves no way on.
void runMonkey(Player& player, int gestures, uint64_t seed, std::ostream& output);

}  // namespace play
