#pragma once

namespace platform {

/// How much memory the program holds, in mebibytes.
double residentMemory();
/// The most that it has held.
double peakMemory();
/// Gives the system back what the program has freed.
void releaseFreeMemory();

}  // namespace platform
