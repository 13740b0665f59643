#pragma once

#include <iosfwd>

#include "tools/play/player.h"

namespace play {

struct BenchOptions {
    int cores = 0;  ///< all, at 0
    /// Each scene also counts, pixel by pixel, what a tenth of its frames draw, in the plain way and once over.
    bool countPixels = false;
};

/// Keeps this process, and the threads that the software GPU driver starts, to the first `cores` cores. It has to be
/// called before the driver starts.
void useCores(int cores);

/// Measures five scenes, loading, saving and memory; prints a table, then the same figures as one line of JSON. The
/// game has to be on its first run. The figures mean something only in a release build on a quiet machine.
void runBench(Player& player, const BenchOptions& options, std::ostream& output);

}  // namespace play
