/*
 * Turns the share of a change's time that has passed into the share of the change that is done.
 * `eased` answers for both ends itself, so the curves above it need not land there exactly.
 */
#include "platform/core/ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

double cube(double t) { return t * t * t; }

double overshoot(double t) {
    constexpr double TEN_PERCENT_OVER = 1.70158;
    const double left = t - 1;
    return 1 + left * left * ((TEN_PERCENT_OVER + 1) * left + TEN_PERCENT_OVER);
}

/// A ball dropped on the target: one fall and three ever smaller hops.
double bounce(double t) {
    constexpr double SPAN = 2.75;
    const auto arc = [t](double peakTime, double peak) { return std::pow(t * SPAN - peakTime, 2) + peak; };
    // The pieces meet at the target, 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third
    // 0.0625 + 0.9375.
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5, 0.75);
    if (t < 2.5 / SPAN) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double spring(double t) {
    constexpr double PERIOD = 0.3;
    // At t = 1 this would still be about 0.0005 past the target.
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / PERIOD);
}

}  // namespace

double eased(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return cube(t);
        case Ease::Out: return 1 - cube(1 - t);
        case Ease::InOut: return t < 0.5 ? 4 * cube(t) : 1 - 4 * cube(1 - t);
        case Ease::Smooth: return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Ease::OutBack: return overshoot(t);
        case Ease::OutBounce: return bounce(t);
        case Ease::OutElastic: return spring(t);
        // The jump to 1 comes from the check on `t` above.
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace platform
