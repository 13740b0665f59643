#pragma once

#include <numbers>

namespace platform {

constexpr double toRadians(double degrees) { return degrees * (std::numbers::pi / 180); }
constexpr double toDegrees(double radians) { return radians * (180 / std::numbers::pi); }

/// x grows to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle; the right and bottom ones do not.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// True only for an overlap that has an area.
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    /// All zeros when the two do not overlap.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    /// With each edge on the nearest whole pixel.
    Rect rounded() const;
    /// The smallest rectangle of whole pixels that holds this one.
    Rect enclosingPixels() const;
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect operator*(double factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels: the columns from `x` and the rows from `y`, `width` and `height` of them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Of a target of that size.
    static constexpr PixelRect of(Size size) { return {0, 0, size.width, size.height}; }
    /// Of a rectangle whose edges lie between pixels, within the range of whole numbers.
    static PixelRect within(const Rect& whole);

    constexpr int left() const { return x; }
    constexpr int top() const { return y; }
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// Its pixels, counted where an `int` would overflow.
    constexpr double pixels() const { return static_cast<double>(width) * height; }
    constexpr Rect rect() const {
        return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                static_cast<double>(height)};
    }

    /// True only for an overlap that holds a pixel.
    bool intersects(const PixelRect& other) const { return !intersection(other).empty(); }
    /// All zeros when the two do not overlap.
    PixelRect intersection(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales and turns (clockwise, in radians) about `pivot`, which then lands on `position`.
    static Matrix placement(Point position, double scaleX, double scaleY, double rotation, Point pivot = {});

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// A map that flattens everything has no inverse: the result then gives NaN, which lies in no rectangle.
    Matrix inverted() const;
    /// How much it enlarges, along the axis that it enlarges most.
    double maxScale() const;

    /// `outer * inner` applies `inner` first.
    constexpr Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
