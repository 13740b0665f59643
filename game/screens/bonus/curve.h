#pragma once

#include <array>
#include <cmath>

#include "game/prelude.h"
#include "platform/core/geometry.h"

namespace game::bonus {

/// A cubic Bézier curve: the line of a ramp. Outside 0 to 1 its polynomial simply goes on.
struct Curve {
    std::array<Point, 4> controls;

    constexpr Point at(double t) const {
        auto points = controls;
        for (size_t left = points.size() - 1; left > 0; --left) {
            for (size_t i = 0; i < left; ++i) points[i] = points[i] + (points[i + 1] - points[i]) * t;
        }
        return points.front();
    }

    /// The way that something at `t` is heading, in radians clockwise from the right.
    double heading(double t) const {
        constexpr double LOOK_AHEAD = 0.01;
        const Point ahead = at(t + LOOK_AHEAD) - at(t);
        return std::atan2(ahead.y, ahead.x);
    }
};

}  // namespace game::bonus
