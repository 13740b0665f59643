#pragma once

namespace platform {

/// How much memory the program holds, in mebibytes.
double residentMemory();
/// The most that it has held.
double peakMemory();
/// From now on a large block, such as a picture or a sound, goes back to the system the moment it is freed.
void keepLargeBlocksApart();
/// Gives the system back what the program has freed.
void releaseFreeMemory();

}  // namespace platform
