/*
 * Counts the pixels that drawings would cover instead of drawing them. A fill or a picture goes
 * through `_cover`, which finds the target pixels whose centres it covers and hands each, with the
 * ink found there, to `_land`. Two counters per pixel remember what has landed since the last
 * opaque ink, so that an opaque drawing or a clear can move just those landings into the hidden
 * totals.
 */
#include "platform/render/pixel_tally.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/texture.h"

namespace platform {

PixelTally::PixelTally(Size target)
    : _target(target), _since(static_cast<size_t>(target.width) * target.height), _clearSince(_since.size()) {
    _setTarget(PixelRect::of(target).rect());
}

// `_clear` still holds the clear landings that were covered later. `_hidden` has those too, so
// they come off here and no landing is counted as both.
PixelCounts PixelTally::counts() const { return {_covered, _hidden, _clear - _clearHidden}; }

void PixelTally::clear(Color) {
    const Rect area = visibleArea();
    for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x) {
            const size_t pixel = static_cast<size_t>(y) * _target.width + x;
            _hidden += _since[pixel];
            _clearHidden += _clearSince[pixel];
            // A clear hides what lay below but is no landing itself, so the counters restart at 0
            // and `_covered` stays as it was.
            _since[pixel] = 0;
            _clearSince[pixel] = 0;
        }
    }
}

void PixelTally::fill(const DrawState& state, const Rect& area, Color, const Crop& crop) {
    const Ink ink = state.alpha >= 1 && !_shaped() ? Ink::Opaque : Ink::Partial;
    _cover(state.matrix, area, crop.pieces, [ink](Point) { return ink; });
}

void PixelTally::drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color,
                           const Crop& crop) {
    const std::span<const PixelRect> pieces = crop.pieces;
    const Picture& picture = sheet.picture();
    if (picture.empty()) return;
    // Picture pixels for each local unit, as the source is in the sheet's units. A source 50 wide
    // on an area 100 wide, from a picture 200 wide on a sheet of 100, gives 50 / 100 * 200 / 100 =
    // 1.
    const double across = source.width / area.width * picture.width / sheet.width();
    const double down = source.height / area.height * picture.height / sheet.height();
    const double left = source.x * picture.width / sheet.width();
    const double top = source.y * picture.height / sheet.height();
    const bool mayBeOpaque = state.alpha >= 1 && !_shaped();
    _cover(state.matrix, area, pieces, [&](Point local) {
        const int x = std::clamp(static_cast<int>(left + (local.x - area.x) * across), 0, picture.width - 1);
        const int y = std::clamp(static_cast<int>(top + (local.y - area.y) * down), 0, picture.height - 1);
        const uint8_t* pixel = picture.at(x, y);
        if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0) return Ink::Clear;
        return pixel[3] == 0xFF && mayBeOpaque ? Ink::Opaque : Ink::Partial;
    });
}

template <class InkAt>
void PixelTally::_cover(const Matrix& matrix, const Rect& area, std::span<const PixelRect> pieces, InkAt inkAt) {
    const Rect pixels = matrix.apply(area).enclosingPixels().intersection(visibleArea());
    if (pixels.empty()) return;
    const Matrix toLocal = matrix.inverted();
    for (int y = static_cast<int>(pixels.top()); y < static_cast<int>(pixels.bottom()); ++y) {
        for (int x = static_cast<int>(pixels.left()); x < static_cast<int>(pixels.right()); ++x) {
            const Point local = toLocal.apply(Point{x + 0.5, y + 0.5});
            if (!area.contains(local)) continue;
            if (!pieces.empty() && std::ranges::none_of(pieces, [&](const PixelRect& piece) {
                    return x >= piece.left() && x < piece.right() && y >= piece.top() && y < piece.bottom();
                }))
                continue;
            _land(static_cast<size_t>(y) * _target.width + x, inkAt(local));
        }
    }
}

// Partial, Clear and then Opaque on one pixel give 3 covered, 2 hidden and 1 clear that is also
// hidden. The opaque one then counts as 1 in `_since`, for a later one to hide.
void PixelTally::_land(size_t pixel, Ink ink) {
    ++_covered;
    if (ink == Ink::Opaque) {
        _hidden += _since[pixel];
        _clearHidden += _clearSince[pixel];
        _since[pixel] = 0;
        _clearSince[pixel] = 0;
    } else if (ink == Ink::Clear) {
        ++_clear;
        ++_clearSince[pixel];
    }
    ++_since[pixel];
}

}  // namespace platform
