/*
 * Shows figures that change only when at least half a second has passed, so that in between they
 * give the renderer nothing new to draw.
 */
#include "platform/render/stats_display.h"

#include <fmt/core.h>

#include "platform/device/memory.h"
#include "platform/display/quad.h"
#include "platform/render/renderer.h"

namespace platform {

StatsDisplay::StatsDisplay() {
    const auto panel = add<Quad>(48, 25, BLACK);
    _figures =
        add<TextField>(panel->width(), panel->height(), "", TextFormat{.font = MINI_FONT, .size = 8, .color = WHITE});
}

void StatsDisplay::countFrame() {
    constexpr double REFRESH_SECONDS = 0.5;
    ++_frames;
    const auto now = std::chrono::steady_clock::now();
    if (const double seconds = std::chrono::duration<double>(now - _since).count(); seconds >= REFRESH_SECONDS) {
        // Divides by the time that really passed: 30 frames in 0.5 seconds show 60. The draw calls
        // are the previous frame's, as this one is not drawn yet.
        _figures->setText(fmt::format("FPS {:.0f}\nMEM {:.0f}\nDRW {}", _frames / seconds, residentMemory(),
                                      Renderer::inst().drawCalls()));
        _since = now;
        _frames = 0;
    }
}

}  // namespace platform
