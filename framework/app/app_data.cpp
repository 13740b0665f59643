/*
 * Fills in the display, stage and scale-factor fields of the shared `AppData`.
 */
#include "framework/app/app_data.h"

#include <algorithm>
#include <array>

namespace framework {

void AppData::init(const Rect& display) {
    displayW = static_cast<int>(display.width);
    displayH = static_cast<int>(display.height);
}

void AppData::setContentScaleFactorIndex(int /*width*/, int height) {
    struct Candidate {
        int factor;
        int referenceHeight;
    };
    constexpr std::array<Candidate, 3> CANDIDATES{{{1, 384}, {2, 768}, {4, 1024}}};
    const auto distance = [&](const Candidate& candidate) { return std::abs(height - candidate.referenceHeight); };
    // `min` keeps the first of equals: height 576 lies 192 from both 384 and 768 and gives factor
    // 1. Height 900 lies 132 from 768 and 124 from 1024 and gives 4.
    contentScaleFactorIndex = std::ranges::min(CANDIDATES, {}, distance).factor;
}

void AppData::stageSize(int width, int height) {
    stageW = width;
    stageH = height;
}

}  // namespace framework
