#pragma once

namespace platform {

/// How much memory the program holds, in mebibytes.
double residentMemory();
/// The most that it has held.
double peakMemory();
/// How much of the allocator's memory is given out and not yet freed, in mebibytes: unlike the resident size, it does
/// not count what was freed and is still kept for later.
double heapInUse();
/// From now on a large block, such as a picture or a sound, goes back to the system the moment it is freed.
void keepLargeBlocksApart();
/// Gives the system back what the program has freed.
void releaseFreeMemory();

}  // namespace platform
