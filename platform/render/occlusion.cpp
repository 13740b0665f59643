#include "platform/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/texture.h"

namespace platform {
namespace {

/// An edge that lands this close to the centre of a pixel may still, after the GPU has rounded it, take the pixel in,
/// or leave it out.
constexpr double EDGE_SLACK = 1.0 / 64;
/// Below this many pixels of the display to a pixel of the picture the GPU may read smaller copies of the picture,
/// each pixel of which stands for many.
constexpr double MINIFIED_BELOW = 0.5;

bool upright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0 && std::isfinite(matrix.a) && std::isfinite(matrix.d) && matrix.a != 0 &&
           matrix.d != 0;
}

/// From the display's pixels to those that a sheet's picture holds, for an upright drawing of it.
class ToPicture {
public:
    static std::optional<ToPicture> of(const Drawing& drawing) {
        if (drawing.kind != Drawing::Kind::Sheet || !drawing.sheet->ink()) return std::nullopt;
        const InkMap& ink = *drawing.sheet->ink();
        const Matrix& m = drawing.state.matrix;
        const Rect& area = drawing.area;
        const Rect& source = drawing.source;
        // picture = ((display - t) / a - area) * source / area + source, in the pixels that the picture holds
        const double across = source.width / area.width * ink.width() / drawing.sheet->width();
        const double down = source.height / area.height * ink.height() / drawing.sheet->height();
        ToPicture map{ink, across / m.a,
                      (source.x - area.x * source.width / area.width) * ink.width() / drawing.sheet->width() -
                          m.tx * across / m.a,
                      down / m.d,
                      (source.y - area.y * source.height / area.height) * ink.height() / drawing.sheet->height() -
                          m.ty * down / m.d};
        // What one pixel of the display reads of the picture: its neighbours in filtering, and where the picture is
        // made smaller, all that the smaller copies gather, at twice the share for pictures of any size.
        const double shown = 1 / std::max(std::abs(map._scaleX), std::abs(map._scaleY));
        map._reach = shown < MINIFIED_BELOW ? 4 / shown + 2 : 1.5;
        if (!std::isfinite(map._scaleX) || !std::isfinite(map._scaleY) || !std::isfinite(map._reach))
            return std::nullopt;
        return map;
    }

    bool opaque(const Rect& pixels) const { return _ink->opaque(_apply(pixels)); }
    bool clear(const Rect& pixels) const { return _ink->clear(_apply(pixels)); }

private:
    ToPicture(const InkMap& ink, double scaleX, double offsetX, double scaleY, double offsetY)
        : _ink(&ink), _scaleX(scaleX), _offsetX(offsetX), _scaleY(scaleY), _offsetY(offsetY) {}

    Rect _apply(const Rect& pixels) const {
        const double x0 = pixels.left() * _scaleX + _offsetX;
        const double x1 = pixels.right() * _scaleX + _offsetX;
        const double y0 = pixels.top() * _scaleY + _offsetY;
        const double y1 = pixels.bottom() * _scaleY + _offsetY;
        return Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)}.inflated(_reach, _reach);
    }

    const InkMap* _ink;
    double _scaleX, _offsetX, _scaleY, _offsetY;
    double _reach = 0;
};

/// The whole pixels whose centres an upright drawing surely covers.
Rect surelyUnder(const Rect& quad) {
    const double left = std::ceil(quad.left() + EDGE_SLACK - 0.5);
    const double right = std::floor(quad.right() - EDGE_SLACK - 0.5) + 1;
    const double top = std::ceil(quad.top() + EDGE_SLACK - 0.5);
    const double bottom = std::floor(quad.bottom() - EDGE_SLACK - 0.5) + 1;
    return {left, top, right - left, bottom - top};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

Occlusion::Occlusion(std::span<const Drawing> drawings, Size target)
    : _target(target),
      _across((target.width + TILE - 1) / TILE),
      _down((target.height + TILE - 1) / TILE),
      _covering(static_cast<size_t>(_across) * _down, NONE),
      _shows(drawings.size()) {
    for (size_t index = drawings.size(); index-- > 0;) {
        const Drawing& drawing = drawings[index];
        const auto at = static_cast<uint32_t>(index);
        if (drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Sheet)
            _shows[index] = _showsAny(drawing, at);
        _cover(drawing, at);
    }
    _gather();
}

Occlusion::Tiles Occlusion::_tilesUnder(const Rect& pixels) const {
    const auto tile = [](double pixel) { return static_cast<int>(std::floor(pixel / TILE)); };
    const Rect within =
        pixels.intersection({0, 0, static_cast<double>(_target.width), static_cast<double>(_target.height)});
    if (within.empty()) return {0, 0, 0, 0};
    return {tile(within.left()), tile(within.top()), tile(std::ceil(within.right()) - 1) + 1,
            tile(std::ceil(within.bottom()) - 1) + 1};
}

Rect Occlusion::_tile(int column, int row) const {
    const double left = column * TILE;
    const double top = row * TILE;
    return {left, top, std::min<double>(TILE, _target.width - left), std::min<double>(TILE, _target.height - top)};
}

bool Occlusion::_showsAny(const Drawing& drawing, uint32_t index) const {
    const Rect shown = drawing.state.matrix.apply(drawing.area).intersection(drawing.clip);
    if (shown.empty()) return false;  // the canvas would pass it over
    const std::optional<ToPicture> picture =
        upright(drawing.state.matrix) ? ToPicture::of(drawing) : std::optional<ToPicture>();
    const Tiles tiles = _tilesUnder(shown);
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const uint32_t cover = _covering[static_cast<size_t>(row) * _across + column];
            if ((cover == NONE || cover < index) &&
                !(picture && picture->clear(_tile(column, row).intersection(shown))))
                return true;
        }
    }
    return false;
}

void Occlusion::_cover(const Drawing& drawing, uint32_t index) {
    Rect sure;
    std::optional<ToPicture> picture;
    if (drawing.kind == Drawing::Kind::Clear) {
        sure = drawing.clip;
    } else if ((drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Sheet) &&
               drawing.state.alpha >= 1 && !drawing.shaped && upright(drawing.state.matrix)) {
        picture = ToPicture::of(drawing);
        if (drawing.kind == Drawing::Kind::Sheet && !picture) return;
        sure = surelyUnder(drawing.state.matrix.apply(drawing.area)).intersection(drawing.clip);
    } else {
        return;
    }
    if (sure.empty()) return;
    const Tiles tiles = _tilesUnder(sure);
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const Rect tile = _tile(column, row);
            uint32_t& cover = _covering[static_cast<size_t>(row) * _across + column];
            if (cover == NONE && holds(sure, tile) && (!picture || picture->opaque(tile))) cover = index;
        }
    }
}

void Occlusion::_gather() {
    // Runs of tiles in a row, and a run like one in the row above makes that rectangle taller.
    struct Run {
        int left, right;
        uint32_t drawing;
        size_t cover;
    };
    std::vector<Run> above;
    std::vector<Run> runs;
    for (int row = 0; row < _down; ++row) {
        runs.clear();
        for (int column = 0; column < _across; ++column) {
            const uint32_t drawing = _covering[static_cast<size_t>(row) * _across + column];
            if (drawing == NONE) continue;
            if (!runs.empty() && runs.back().right == column && runs.back().drawing == drawing) {
                ++runs.back().right;
            } else {
                runs.push_back({column, column + 1, drawing, 0});
            }
        }
        auto match = above.begin();
        for (Run& run : runs) {
            while (match != above.end() && match->left < run.left) ++match;
            const Rect pixels = _tile(run.left, row).united(_tile(run.right - 1, row));
            if (match != above.end() && match->left == run.left && match->right == run.right &&
                match->drawing == run.drawing) {
                run.cover = match->cover;
                _covers[run.cover].pixels = _covers[run.cover].pixels.united(pixels);
            } else {
                run.cover = _covers.size();
                _covers.push_back({pixels, run.drawing});
            }
        }
        std::swap(above, runs);
    }
}

}  // namespace platform
