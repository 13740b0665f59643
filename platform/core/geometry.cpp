/*
 * Does the arithmetic of rectangles and affine maps that is too long for the header. Rectangles
 * are combined by their edges, and only the result is turned back into a position and a size. An
 * overlap that comes out with no area, or with a negative size, becomes all zeros.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Rect between(double left, double top, double right, double bottom) { return {left, top, right - left, bottom - top}; }

}  // namespace

double Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    const Rect overlap = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                 std::min(bottom(), other.bottom()));
    return overlap.empty() ? Rect{} : overlap;
}

// An empty rectangle still counts as a place: {10, 10, 5, 5} united with `Rect{}` gives {0, 0, 15,
// 15}.
Rect Rect::united(const Rect& other) const {
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

// Rounds the edges and not the size, so rectangles that share an edge still share it afterwards.
// From 0.4 with a width of 1.2, the edges go to 0 and 2, and the width becomes 2.
Rect Rect::rounded() const { return between(std::round(x), std::round(y), std::round(right()), std::round(bottom())); }

Rect Rect::enclosingPixels() const {
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

PixelRect PixelRect::within(const Rect& whole) {
    // A NaN width or height also counts as empty, and so never reaches the conversions to `int`.
    if (whole.empty()) return {};
    const auto left = static_cast<int>(whole.left());
    const auto top = static_cast<int>(whole.top());
    return {left, top, static_cast<int>(whole.right()) - left, static_cast<int>(whole.bottom()) - top};
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect overlap{left, top, std::min(right(), other.right()) - left,
                            std::min(bottom(), other.bottom()) - top};
    return overlap.empty() ? PixelRect{} : overlap;
}

PixelRect PixelRect::united(const PixelRect& other) const {
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::placement(Point position, double scaleX, double scaleY, double rotation, Point pivot) {
    const double cos = rotation == 0 ? 1 : std::cos(rotation);
    const double sin = rotation == 0 ? 0 : std::sin(rotation);
    const Matrix turned{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, position.x, position.y};
    // The pivot moves to the origin before the scaling and turning. With position (100, 50), both
    // scales 2, no rotation and pivot (10, 10), the point (10, 10) lands on (100, 50) and (0, 0)
    // on (80, 30).
    return turned * translation(-pivot.x, -pivot.y);
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(rect.topLeft());
    // The mapped sides, as vectors from the mapped corner; their negative parts push the left and
    // top edges out. A quarter turn of {0, 0, 4, 2} gives across (0, 4) and down (-2, 0), hence
    // {-2, 0, 2, 4}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // NaN spreads to all six entries, where a division by zero could leave infinities in some.
    const double k = determinant == 0 ? NAN : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

double Matrix::maxScale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }

}  // namespace platform
