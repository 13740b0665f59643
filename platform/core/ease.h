#pragma once

#include <array>
#include <string_view>

namespace platform {

/// The pace of a change. `In`, `Out` and `InOut` are cubic; `Smooth` is half a cosine wave; `Step` waits, then jumps.
enum class Ease { Linear, In, Out, InOut, Smooth, OutBack, OutBounce, OutElastic, Step };

/// How far along a change is (0 at the start, 1 at the end) when the fraction `t` of its time has passed.
double eased(Ease ease, double t);

/// The words that art files use for them, in the same order.
inline constexpr std::array<std::string_view, 9> EASE_NAMES{"linear", "in",     "out",     "cubic", "inout",
                                                            "back",   "bounce", "elastic", "step"};

}  // namespace platform
