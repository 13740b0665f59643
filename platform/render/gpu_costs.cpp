#include "platform/render/gpu_costs.h"

#include <algorithm>

#include "platform/core/workers.h"

namespace platform {

const GpuCosts& GpuCosts::here() {
    // Measured with 4 and with 15; beyond 16 the figure is not known, and is left where it was.
    constexpr int MOST_CORES = 16;
    static const GpuCosts costs(std::min(usableCores(), MOST_CORES));
    return costs;
}

}  // namespace platform
