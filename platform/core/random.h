#pragma once

#include <cstdint>

namespace platform {

/// Starts the one random source anew. Until this is called, every run is different.
void seedRandom(uint64_t seed);
/// A uniform real in [0, 1).
double randomReal();

}  // namespace platform
