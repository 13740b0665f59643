#pragma once

#include <optional>

#include "platform/display/node.h"

namespace tests {

/// Where the pictures beneath `node` leave pixels on the stage: their rectangles less the margins that their atlas
/// trimmed off, which are transparent. Nothing when they leave none.
std::optional<platform::Rect> inkOnStage(const platform::Node& node);

}  // namespace tests
