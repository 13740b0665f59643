#include "platform/device/memory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace platform {

double residentMemory() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / (1 << 10);
}

double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

void keepLargeBlocksApart() {
    // Left to itself, the allocator learns to put them on its heaps, which then grow ragged from screen to screen.
    constexpr int LARGE_BYTES = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
}

void releaseFreeMemory() { malloc_trim(0); }

}  // namespace platform
