/*
 * Draws a texture as a grid of three by three parts, cut at the edges of its centre, so that
 * resizing stretches the middle and spares the rims. One set of cuts is taken in the texture and a
 * matching one in the area shown, and neighbouring parts share their cuts.
 */
#include "platform/display/sliced_image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

/// The four edges of three slices along one axis.
using Cuts = std::array<double, 4>;

/// The rims keep their size, unless there is no room even for them.
Cuts stretched(const Cuts& source, double from, double length, double rimScale) {
    const double first = source[1] - source[0];
    const double last = source[3] - source[2];
    // Rims of 10 and 20 over a length of 60 give cuts at 0, 10, 40 and 60. Over 15 the scale falls
    // to 15 / 30 = 0.5 and the cuts are 0, 5, 5 and 15, with no middle left. Without rims the
    // division is avoided.
    const double scale = first + last > 0 ? std::min(rimScale, length / (first + last)) : 0;
    return {from, from + first * scale, from + length - last * scale, from + length};
}

Rect cell(const Cuts& columns, const Cuts& rows, size_t column, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

void drawSliced(Canvas& canvas, const DrawState& state, const Texture& texture, const Rect& centre, const Rect& area,
                Point rimScale, Color tint) {
    const Rect middle = centre.intersection({0, 0, texture.width(), texture.height()});
    if (middle.empty()) return texture.draw(canvas, state, area, tint);

    const Cuts columns{0, middle.left(), middle.right(), texture.width()};
    const Cuts rows{0, middle.top(), middle.bottom(), texture.height()};
    const Cuts shownColumns = stretched(columns, area.x, area.width, rimScale.x);
    const Cuts shownRows = stretched(rows, area.y, area.height, rimScale.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            texture.drawPart(canvas, state, cell(columns, rows, column, row),
                             cell(shownColumns, shownRows, column, row), tint);
        }
    }
}

std::shared_ptr<SlicedImage> SlicedImage::threeSlice(const Texture& texture, double first, double second,
                                                     bool horizontal) {
    // The centre spans the whole texture across the other axis, which leaves no rims there, so
    // that axis simply stretches.
    return make<SlicedImage>(
        texture, horizontal ? Rect{first, 0, second, texture.height()} : Rect{0, first, texture.width(), second});
}

void SlicedImage::setWidth(double width) {
    // The scale, with its sign, is left alone: a width of 100 at scale -2 makes the size 50. At
    // scale 0 no size would do, so nothing changes.
    if (scaleX() != 0) resize(width / std::abs(scaleX()), _area().height);
}

void SlicedImage::setHeight(double height) {
    if (scaleY() != 0) resize(_area().width, height / std::abs(scaleY()));
}

void SlicedImage::drawContent(Canvas& canvas, const DrawState& state) const {
    drawSliced(canvas, state, texture(), _centre, _area(), {1, 1}, color());
}

}  // namespace platform
