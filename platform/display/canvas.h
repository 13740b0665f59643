#pragma once

#include <optional>

#include "platform/core/geometry.h"
#include "platform/core/picture.h"

namespace platform {

class Node;
class Sheet;

/// What a node inherits from its ancestors while it is drawn.
struct DrawState {
    Matrix matrix;  ///< from the node's coordinates to the canvas's pixels, whose origin is the top left
    double alpha = 1;
    std::optional<Color> flatColor;  ///< replaces every pixel's colour, and keeps its alpha
};

/// What nodes draw on: the display or a bitmap. The renderer supplies it.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The pixels that can still show. Whatever lies outside need not be drawn, or even loaded.
    virtual Rect visibleArea() const = 0;

    virtual void fill(const DrawState& state, const Rect& area, Color color) = 0;
    /// Stretches the pixels `source` of the sheet over `area`, multiplied by `tint`.
    virtual void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint) = 0;

    /// Until the matching `popMask`, drawing shows only where `mask.drawContent(*this, state)` is at least half opaque.
    virtual void pushMask(const Node& mask, const DrawState& state) = 0;
    virtual void popMask() = 0;
};

}  // namespace platform
