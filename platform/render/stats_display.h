#pragma once

#include <chrono>

#include "platform/display/container.h"
#include "platform/text/text_field.h"

namespace platform {

/// Frame rate, memory and draw calls, worked out afresh twice a second from how often it is drawn.
class StatsDisplay : public Container {
public:
    StatsDisplay();
    void drawContent(Canvas& canvas, const DrawState& state) const override;

private:
    std::shared_ptr<TextField> _figures;
    mutable std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
    mutable int _frames = 0;
};

}  // namespace platform
