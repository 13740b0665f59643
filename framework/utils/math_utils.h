/*
 * Draws random whole numbers and converts between values and ratios.
 */
#pragma once

#include <cmath>

#include "framework/utils/numbers.h"
#include "platform/core/random.h"

namespace framework::MathUtils {

/// A whole number from 0 to `n` inclusive.
inline int randomNum(double n) { return static_cast<int>(std::floor(randomReal() * (n + 1))); }
// The draw runs from 1 to 100, so 0 percent never passes and 100 always does.
inline bool percChance(double percent) { return randomNum(99) + 1 <= percent; }

/// Cuts towards minus infinity.
inline double getDecimals(double number, int places) {
    // Two places give a factor of 100: 1.239 becomes 1.23, and -1.231 becomes -1.24.
    const double factor = wrapTo32Bits(std::pow(10, places));
    return std::floor(number * factor) / factor;
}

inline double getValueFromRatio(double from, double to, double ratio, bool whole = false, int places = -1) {
    const double value = from + (to - from) * ratio;
    // `whole` wins over `places`.
    if (whole) return roundHalfUp(value);
    return places > -1 ? getDecimals(value, places) : value;
}

// `from` and `to` must differ.
constexpr double getRatioFromValue(double from, double to, double value) { return (value - from) / (to - from); }

}  // namespace framework::MathUtils
