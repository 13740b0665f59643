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

bool invertible(const Matrix& matrix) {
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    return std::isfinite(determinant) && determinant != 0 && std::isfinite(matrix.tx) && std::isfinite(matrix.ty);
}

/// From the display's pixels to those that a sheet's picture holds.
class ToPicture {
public:
    static std::optional<ToPicture> of(const Drawing& drawing) {
        if (drawing.kind != Drawing::Kind::Sheet || !drawing.sheet->ink() || !invertible(drawing.state.matrix))
            return std::nullopt;
        const InkMap& ink = *drawing.sheet->ink();
        const Rect& area = drawing.area;
        const Rect& source = drawing.source;
        // From the drawing's area to its source, in the pixels that the picture holds.
        const double held = static_cast<double>(ink.width()) / drawing.sheet->width();
        const double heldDown = static_cast<double>(ink.height()) / drawing.sheet->height();
        const double across = source.width / area.width * held;
        const double down = source.height / area.height * heldDown;
        const Matrix toSource{
            across, 0, 0, down, source.x * held - area.x * across, source.y * heldDown - area.y * down};
        ToPicture map(ink, toSource * drawing.state.matrix.inverted());
        // What one pixel of the display reads of the picture: its neighbours in filtering, and where the picture is
        // made smaller, all that the smaller copies gather, at twice the share for pictures of any size.
        const Matrix& m = map._matrix;
        const double read = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));  // of the picture's pixels, per pixel
        map._reach = read > 1 / MINIFIED_BELOW ? 4 * read + 2 : 1.5;
        if (!std::isfinite(map._reach)) return std::nullopt;
        return map;
    }

    bool opaque(const Rect& pixels) const { return _ink->opaque(_apply(pixels)); }
    bool clear(const Rect& pixels) const { return _ink->clear(_apply(pixels)); }

private:
    ToPicture(const InkMap& ink, const Matrix& matrix) : _ink(&ink), _matrix(matrix) {}

    Rect _apply(const Rect& pixels) const { return _matrix.apply(pixels).inflated(_reach, _reach); }

    const InkMap* _ink;
    Matrix _matrix;
    double _reach = 0;
};

/// Whether a drawing surely covers the centre of every pixel of a tile.
class CentresUnder {
public:
    explicit CentresUnder(const Drawing& drawing) : _toArea(drawing.state.matrix.inverted()) {
        // The slack, in the area's units: the most that a pixel's length can be there.
        const double perPixel = std::max(std::hypot(_toArea.a, _toArea.b), std::hypot(_toArea.c, _toArea.d));
        _inner = drawing.area.inflated(-EDGE_SLACK * perPixel, -EDGE_SLACK * perPixel);
    }

    bool holds(const Rect& tile) const {
        // The area is convex, so the centres of the tile's corner pixels are enough.
        return _inside({tile.left() + 0.5, tile.top() + 0.5}) && _inside({tile.right() - 0.5, tile.top() + 0.5}) &&
               _inside({tile.left() + 0.5, tile.bottom() - 0.5}) && _inside({tile.right() - 0.5, tile.bottom() - 0.5});
    }

private:
    bool _inside(Point p) const {
        const Point local = _toArea.apply(p);
        return local.x >= _inner.left() && local.x <= _inner.right() && local.y >= _inner.top() &&
               local.y <= _inner.bottom();
    }

    Matrix _toArea;
    Rect _inner;
};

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
    _keepUseful(drawings);
    _gather();
}

void Occlusion::_keepUseful(std::span<const Drawing> drawings) {
    // A tile need only be marked where something that is drawn comes before the drawing that covers it.
    std::vector<bool> useful(_covering.size());
    for (size_t index = 0; index < drawings.size(); ++index) {
        const Drawing& drawing = drawings[index];
        if (!(drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Sheet) || !_shows[index]) continue;
        const Tiles tiles = _tilesUnder(drawing.state.matrix.apply(drawing.area).intersection(drawing.clip));
        for (int row = tiles.top; row < tiles.bottom; ++row) {
            for (int column = tiles.left; column < tiles.right; ++column) {
                const size_t tile = static_cast<size_t>(row) * _across + column;
                if (_covering[tile] != NONE && _covering[tile] > index) useful[tile] = true;
            }
        }
    }
    for (size_t tile = 0; tile < _covering.size(); ++tile) {
        if (!useful[tile]) _covering[tile] = NONE;
    }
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
    const std::optional<ToPicture> picture = ToPicture::of(drawing);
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
    const auto mark = [&](const Rect& within, const auto& covers) {
        if (within.empty()) return;
        const Tiles tiles = _tilesUnder(within);
        for (int row = tiles.top; row < tiles.bottom; ++row) {
            for (int column = tiles.left; column < tiles.right; ++column) {
                uint32_t& cover = _covering[static_cast<size_t>(row) * _across + column];
                const Rect tile = _tile(column, row);
                if (cover == NONE && holds(within, tile) && covers(tile)) cover = index;
            }
        }
    };
    if (drawing.kind == Drawing::Kind::Clear) return mark(drawing.clip, [](const Rect&) { return true; });

    const bool drawn = drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Sheet;
    if (!drawn || drawing.state.alpha < 1 || drawing.shaped || !invertible(drawing.state.matrix)) return;
    const std::optional<ToPicture> picture = ToPicture::of(drawing);
    if (drawing.kind == Drawing::Kind::Sheet && !picture) return;
    const CentresUnder centres(drawing);
    mark(drawing.state.matrix.apply(drawing.area).enclosingPixels().intersection(drawing.clip),
         [&](const Rect& tile) { return centres.holds(tile) && (!picture || picture->opaque(tile)); });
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
