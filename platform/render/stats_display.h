#pragma once

#include <chrono>

#include "platform/display/container.h"
#include "platform/text/text_field.h"

namespace platform {

/// Frame rate, memory and draw calls, worked out afresh twice a second from how often a frame is made.
class StatsDisplay : public Container {
public:
    StatsDisplay();
    /// Once a frame, before it is drawn.
    void countFrame();

private:
    std::shared_ptr<TextField> _figures;
    std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
    int _frames = 0;
};

}  // namespace platform
