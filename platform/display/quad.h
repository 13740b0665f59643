#pragma once

#include "platform/display/node.h"

namespace platform {

/// A filled rectangle, with its origin at the top left.
class Quad : public Node {
public:
    Quad(double width, double height, Color color = WHITE) : _size{width, height}, _color(color) {}

    /// Of an image, the colour by which its pixels are multiplied.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Changes its own size, where `setWidth` and `setHeight` would scale it.
    void resize(double width, double height) { _size = {width, height}; }

    void drawContent(Canvas& canvas, const DrawState& state) const override { canvas.fill(state, _area(), _color); }

protected:
    Rect _area() const { return {0, 0, _size.x, _size.y}; }
    std::optional<Rect> _measure(const Matrix& matrix) const override { return matrix.apply(_area()); }

private:
    Point _size;
    Color _color;
};

}  // namespace platform
