#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The pace of a change. `In`, `Out` and `InOut` are cubic; `Smooth` is half a cosine wave; `Step` waits, then jumps.
enum class Ease { Linear, In, Out, InOut, Smooth, OutBack, OutBounce, OutElastic, Step };

/// How far along a change is (0 at the start, 1 at the end) when the fraction `t` of its time has passed.
double eased(Ease ease, double t);

/// The words that art files use: "linear", "in", "out", "inout" (which is `Smooth`), "back" and so on.
std::optional<Ease> easeNamed(std::string_view name);
std::string_view nameOf(Ease ease);

}  // namespace platform
