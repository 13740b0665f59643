#include "platform/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/display/texture.h"

namespace platform {
namespace {

/// An edge that lands this close to the centre of a pixel may still, after the GPU has rounded it, take the pixel in,
/// or leave it out.
constexpr double EDGE_SLACK = 1.0 / 64;
/// Below this many pixels of the display to a pixel of the picture the GPU may read smaller copies of the picture,
/// each pixel of which stands for many.
constexpr double MINIFIED_BELOW = 0.5;
constexpr double FAR = std::numeric_limits<double>::infinity();

/// The first pixel whose centre lies at `x` or beyond, and the first beyond the last at `x` or before.
int firstFrom(double x) { return static_cast<int>(std::ceil(x - 0.5)); }
int endAt(double x) { return static_cast<int>(std::floor(x - 0.5)) + 1; }

}  // namespace

/// What a drawing can change in a few rows of pixels, and what it covers opaquely there. Where an upright drawing
/// holds nothing is known to the cell of its ink map; a turned one is taken to change every pixel that it lies over.
class Occlusion::Look {
public:
    /// The runs are for the work.
    Look(const Drawing& drawing, const Rect& pixels, std::vector<InkMap::Cells>& cells,
         std::vector<InkMap::Cells>& scratch)
        : _matrix(drawing.state.matrix),
          _clip(drawing.clip),
          _pixels{static_cast<int>(pixels.left()), static_cast<int>(pixels.right())},
          _cells(cells),
          _scratch(scratch) {
        if (!invertible(_matrix)) return;
        _upright = _matrix.b == 0 && _matrix.c == 0;
        const bool solid = drawing.state.alpha >= 1 && !drawing.shaped;
        if (drawing.kind == Drawing::Kind::Fill) {
            _opaque = solid;
        } else if (drawing.kind == Drawing::Kind::Sheet && drawing.sheet->ink()) {
            _mapPicture(drawing);
            _opaque = solid && _ink;
        }
        // Where it surely covers the centres of pixels, after the GPU has rounded its edges.
        const Matrix toArea = _matrix.inverted();
        const double perPixel = std::max(std::hypot(toArea.a, toArea.b), std::hypot(toArea.c, toArea.d));
        const Rect inner = drawing.area.inflated(-EDGE_SLACK * perPixel, -EDGE_SLACK * perPixel);
        if (inner.empty()) _opaque = false;
        _corners = {_matrix.apply(inner.topLeft()), _matrix.apply(Point{inner.right(), inner.top()}),
                    _matrix.apply(Point{inner.right(), inner.bottom()}),
                    _matrix.apply(Point{inner.left(), inner.bottom()})};
        if (_upright) _settleUpright(drawing, pixels);
    }

    bool upright() const { return _upright; }

    /// Into `runs`, where the drawing may change a pixel of the rows from `top` to `bottom`.
    void inked(int top, int bottom, Runs& runs) const {
        runs.clear();
        if (!_ink || !_upright || _inkedEverywhere) {
            runs.push_back(_pixels);
            return;
        }
        _ink->inkedRuns(_rows(top, bottom), _inkedColumns, _cells, _scratch);
        _runs(
            [&](double low, double high) {
                const auto [one, other] = _toDisplay(low - _reach, high + _reach, _pixels);
                // A pixel more on either side, for whatever rounding the GPU does.
                const int from = std::max(_pixels.left, firstFrom(one) - 1);
                const int to = std::min(_pixels.right, endAt(other) + 1);
                if (from < to) runs.push_back({from, to});
            },
            runs);
    }

    /// Into `runs`, where the drawing covers every pixel of the rows from `top` to `bottom` opaquely.
    void covers(int top, int bottom, Runs& runs) const {
        runs.clear();
        if (!_opaque || top < _clip.top() || bottom > _clip.bottom()) return;
        const Run inside = _upright ? (top >= _insideTop && bottom <= _insideBottom ? _inside : Run{0, 0})
                                    : _turnedInside(top + 0.5, bottom - 0.5);
        if (inside.left >= inside.right) return;
        if (!_ink || _opaqueEverywhere) {
            runs.push_back(inside);
        } else if (_upright) {
            _ink->opaqueRuns(_rows(top, bottom), _insideColumns, _cells, _scratch);
            _runs(
                [&](double low, double high) {
                    if (low + _reach > high - _reach) return;
                    const auto [one, other] = _toDisplay(low + _reach, high - _reach, inside);
                    const int from = std::max(inside.left, firstFrom(one));
                    const int to = std::min(inside.right, endAt(other));
                    if (from < to) runs.push_back({from, to});
                },
                runs);
        } else {
            _opaqueWithin(inside, top, bottom, runs);
        }
    }

private:
    /// The smallest run that a turned drawing is looked at in.
    static constexpr int FINEST = 16;

    static bool invertible(const Matrix& matrix) {
        const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
        return std::isfinite(determinant) && determinant != 0 && std::isfinite(matrix.tx) && std::isfinite(matrix.ty);
    }

    /// From the display's pixels to those that the sheet's picture holds.
    void _mapPicture(const Drawing& drawing) {
        const InkMap& ink = *drawing.sheet->ink();
        const Rect& area = drawing.area;
        const Rect& source = drawing.source;
        const double held = static_cast<double>(ink.width()) / drawing.sheet->width();
        const double heldDown = static_cast<double>(ink.height()) / drawing.sheet->height();
        const double across = source.width / area.width * held;
        const double down = source.height / area.height * heldDown;
        const Matrix toSource{
            across, 0, 0, down, source.x * held - area.x * across, source.y * heldDown - area.y * down};
        _toPicture = toSource * _matrix.inverted();
        // What one pixel of the display reads of the picture: its neighbours in filtering, and where the picture is
        // made smaller, all that the smaller copies gather, at twice the share for pictures of any size.
        const Matrix& m = _toPicture;
        const double read = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        _reach = read > 1 / MINIFIED_BELOW ? 4 * read + 2 : 1.5;
        if (std::isfinite(_reach) && std::isfinite(m.tx) && std::isfinite(m.ty) && ink.across() > 0 && ink.down() > 0)
            _ink = &ink;
    }

    /// Of an upright drawing, what every row shares.
    void _settleUpright(const Drawing& drawing, const Rect& pixels) {
        const Rect area = _matrix.apply(drawing.area);
        _inside = {std::max(firstFrom(area.left() + EDGE_SLACK), static_cast<int>(_clip.left())),
                   std::min(endAt(area.right() - EDGE_SLACK), static_cast<int>(_clip.right()))};
        _insideTop = std::max(firstFrom(area.top() + EDGE_SLACK), static_cast<int>(_clip.top()));
        _insideBottom = std::min(endAt(area.bottom() - EDGE_SLACK), static_cast<int>(_clip.bottom()));
        if (!_ink) return;
        const InkMap::Cells rows = _rows(static_cast<int>(pixels.top()), static_cast<int>(pixels.bottom()));
        _inkedColumns = _columns(_pixels);
        _inkedEverywhere = _ink->noneClear(_inkedColumns, rows);
        if (_inside.left >= _inside.right || _insideTop >= _insideBottom) return;
        _insideColumns = _columns(_inside);
        _opaqueEverywhere = _ink->allOpaque(_insideColumns, _rows(_insideTop, _insideBottom));
    }

    /// The pixels within the clip whose centres lie inside a turned drawing, on every row from `high` to `low`.
    Run _turnedInside(double high, double low) const {
        double left = _clip.left() + 0.5;
        double right = _clip.right() - 0.5;
        for (const double y : {high, low}) {
            // Where the row crosses the edges of the drawing, which is convex.
            double from = FAR;
            double to = -FAR;
            for (size_t corner = 0; corner < _corners.size(); ++corner) {
                const Point one = _corners[corner];
                const Point other = _corners[(corner + 1) % _corners.size()];
                if ((y < one.y && y < other.y) || (y > one.y && y > other.y)) continue;
                if (one.y == other.y) {  // along the row, which meets it from end to end
                    from = std::min({from, one.x, other.x});
                    to = std::max({to, one.x, other.x});
                    continue;
                }
                const double x = one.x + (other.x - one.x) * (y - one.y) / (other.y - one.y);
                from = std::min(from, x);
                to = std::max(to, x);
            }
            left = std::max(left, from);
            right = std::min(right, to);
        }
        if (!(left <= right)) return {0, 0};
        return {firstFrom(left), endAt(right)};
    }

    /// Into `runs`, the parts of `inside` that a turned picture covers opaquely in the rows from `top` to `bottom`:
    /// the whole run where it does, or else each half, down to the finest.
    void _opaqueWithin(Run inside, int top, int bottom, Runs& runs) const {
        const Rect centres{inside.left + 0.5, top + 0.5, inside.right - inside.left - 1.0, bottom - top - 1.0};
        if (_ink->opaque(_toPicture.apply(centres).inflated(_reach, _reach))) {
            if (!runs.empty() && runs.back().right == inside.left) {
                runs.back().right = inside.right;
            } else {
                runs.push_back(inside);
            }
        } else if (inside.right - inside.left > FINEST) {
            const int middle = (inside.left + inside.right) / 2;
            _opaqueWithin({inside.left, middle}, top, bottom, runs);
            _opaqueWithin({middle, inside.right}, top, bottom, runs);
        }
    }

    /// The cells that the centres of the pixels of an upright drawing read, with their neighbours.
    InkMap::Cells _rows(int top, int bottom) const {
        const double one = _toPicture.d * (top + 0.5) + _toPicture.ty;
        const double other = _toPicture.d * (bottom - 0.5) + _toPicture.ty;
        return _ink->rowsMeeting(std::min(one, other) - _reach, std::max(one, other) + _reach);
    }
    InkMap::Cells _columns(Run run) const {
        const double one = _toPicture.a * (run.left + 0.5) + _toPicture.tx;
        const double other = _toPicture.a * (run.right - 0.5) + _toPicture.tx;
        return _ink->columnsMeeting(std::min(one, other) - _reach, std::max(one, other) + _reach);
    }

    /// Of the picture's columns from `low` to `high`, where they lie across the display, from left to right, kept
    /// near `left` and `right` so that they make whole numbers.
    std::pair<double, double> _toDisplay(double low, double high, Run within) const {
        const auto at = [&](double x) {
            return std::clamp((x - _toPicture.tx) / _toPicture.a, within.left - 2.0, within.right + 2.0);
        };
        const double one = at(low);
        const double other = at(high);
        return {std::min(one, other), std::max(one, other)};
    }

    /// Hands `take` the ends of each run of cells found, in the picture's pixels; a run at an edge goes on beyond it,
    /// as the GPU reads the picture. The runs that it puts into `runs` end up from left to right.
    template <class Take>
    void _runs(Take take, Runs& runs) const {
        for (const InkMap::Cells cells : _cells) {
            const double low = cells.first == 0 ? -FAR : cells.first * InkMap::CELL;
            const double high = cells.last == _ink->across() - 1 ? FAR : (cells.last + 1) * InkMap::CELL;
            take(low, high);
        }
        if (_toPicture.a < 0) std::ranges::reverse(runs);
        // The margins may have joined neighbours.
        size_t kept = 0;
        for (const Run& run : runs) {
            if (kept > 0 && run.left <= runs[kept - 1].right) {
                runs[kept - 1].right = std::max(runs[kept - 1].right, run.right);
            } else {
                runs[kept++] = run;
            }
        }
        runs.resize(kept);
    }

    const Matrix& _matrix;
    const Rect& _clip;
    Run _pixels;  ///< across, of those whose centres it may cover
    std::vector<InkMap::Cells>& _cells;
    std::vector<InkMap::Cells>& _scratch;
    bool _upright = false;
    bool _opaque = false;
    std::array<Point, 4> _corners;  ///< of where it surely covers centres, in the display's pixels
    const InkMap* _ink = nullptr;
    Matrix _toPicture;
    double _reach = 0;
    // Of an upright drawing: the pixels whose centres it surely covers, and the cells that they read.
    Run _inside{0, 0};
    int _insideTop = 0;
    int _insideBottom = 0;
    InkMap::Cells _inkedColumns{0, 0};
    InkMap::Cells _insideColumns{0, 0};
    bool _inkedEverywhere = false;
    bool _opaqueEverywhere = false;
};

Occlusion::Occlusion(std::span<const Drawing> drawings, Size target, std::span<const Rect> within)
    : _rectangles(within),
      _height(target.height),
      _covered(static_cast<size_t>((target.height + BAND - 1) / BAND)),
      _cuts(drawings.size()) {
    for (const Rect& each : within) _within = _within.empty() ? each : _within.united(each);
    _within = _within.intersection({0, 0, static_cast<double>(target.width), static_cast<double>(target.height)});
    // Of each band, the first drawing in it: a drawing covers something only where there is one before it.
    _firstIn.assign(_covered.size(), UINT32_MAX);
    for (size_t index = 0; index < drawings.size(); ++index) {
        const Rect pixels = _gone(drawings[index]);
        if (pixels.empty()) continue;
        for (auto band = static_cast<size_t>(pixels.top()) / BAND; band * BAND < pixels.bottom(); ++band)
            _firstIn[band] = std::min(_firstIn[band], static_cast<uint32_t>(index));
    }
    for (size_t index = drawings.size(); index-- > 0;) {
        const Drawing& drawing = drawings[index];
        if (drawing.kind == Drawing::Kind::Clear) _coverWhole(drawing.clip);
        if (drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Sheet) _cut(drawing, index);
    }
}

Rect Occlusion::_gone(const Drawing& drawing) const {
    if (std::ranges::none_of(_rectangles, [&](const Rect& each) { return each.intersects(drawing.pixels); })) return {};
    return drawing.pixels.intersection(_within);
}

void Occlusion::_cut(const Drawing& drawing, size_t index) {
    const Rect pixels = _gone(drawing);
    if (pixels.empty()) return;  // the canvas would pass it over
    const Look look(drawing, pixels, _cells, _cellScratch);
    const auto left = static_cast<int>(pixels.left());
    const auto right = static_cast<int>(pixels.right());
    const auto top = static_cast<int>(pixels.top());
    const auto bottom = static_cast<int>(pixels.bottom());
    Cut& cut = _cuts[index];
    cut.first = static_cast<uint32_t>(_pieces.size());
    _cutFirst = _pieces.size();
    _lastBottom = -1;
    for (int band = top / BAND; band * BAND < bottom; ++band) {
        const int bandTop = band * BAND;
        const int bandBottom = std::min(bandTop + BAND, _height);
        const int rowsTop = std::max(top, bandTop);
        const int rowsBottom = std::min(bottom, bandBottom);
        Runs& covered = _covered[static_cast<size_t>(band)];
        const auto around = std::ranges::upper_bound(covered, left, {}, &Run::left);
        if (around != covered.begin() && (around - 1)->right >= right) continue;  // and it covers nothing new

        look.inked(rowsTop, rowsBottom, _shown);
        _takeAway(_shown, covered);
        if (!_shown.empty()) {
            cut.shows = true;
            if (look.upright()) _addPieces(rowsTop, rowsBottom);
        }
        if (_firstIn[static_cast<size_t>(band)] >= index) continue;
        look.covers(bandTop, bandBottom, _opaque);
        if (!_opaque.empty()) _add(covered, _opaque);
    }
    cut.count = static_cast<uint32_t>(_pieces.size()) - cut.first;
    if (!look.upright() || (cut.count == 1 && _pieces.back() == pixels)) {
        _pieces.resize(cut.first);  // drawn whole
        cut.count = 0;
    }
}

void Occlusion::_coverWhole(const Rect& clip) {
    const Rect pixels = clip.intersection(_within);
    if (pixels.empty()) return;
    const Runs across{{static_cast<int>(pixels.left()), static_cast<int>(pixels.right())}};
    for (size_t band = 0; band < _covered.size(); ++band) {
        const auto bandTop = static_cast<int>(band) * BAND;
        if (bandTop >= pixels.top() && std::min(bandTop + BAND, _height) <= pixels.bottom())
            _add(_covered[band], across);
    }
}

void Occlusion::_addPieces(int top, int bottom) {
    // Runs that a few pixels part are drawn as one, and so is a run with the piece above it that nearly matches it: a
    // piece costs the GPU as much as drawing many pixels, the more so the less tall it is.
    size_t kept = 0;
    for (const Run& run : _shown) {
        if (kept > 0 && run.left - _shown[kept - 1].right <= SLACK) {
            _shown[kept - 1].right = run.right;
        } else {
            _shown[kept++] = run;
        }
    }
    _shown.resize(kept);
    if (_lastBottom != top) _ending.clear();
    _stillEnding.clear();
    auto above = _ending.begin();
    for (const Run& run : _shown) {
        while (above != _ending.end() && _pieces[*above].right() < run.left - SLACK / 2) ++above;
        if (above != _ending.end() && _joins(*above, run, bottom)) {
            Rect& piece = _pieces[*above];
            const double left = std::min<double>(piece.left(), run.left);
            const double right = std::max<double>(piece.right(), run.right);
            piece = {left, piece.top(), right - left, bottom - piece.top()};
            _stillEnding.push_back(*above++);
        } else {
            _stillEnding.push_back(static_cast<uint32_t>(_pieces.size()));
            _pieces.push_back({static_cast<double>(run.left), static_cast<double>(top),
                               static_cast<double>(run.right - run.left), static_cast<double>(bottom - top)});
        }
    }
    _ending.swap(_stillEnding);
    _lastBottom = bottom;
}

bool Occlusion::_joins(uint32_t index, const Run& run, int bottom) const {
    const Rect& piece = _pieces[index];
    if (std::abs(run.left - piece.left()) > SLACK / 2 || std::abs(run.right - piece.right()) > SLACK / 2) return false;
    if (run.left >= piece.left() && run.right <= piece.right()) return true;
    // Made wider, it must not reach over another piece of the drawing, which would draw some pixels twice.
    const double left = std::min<double>(piece.left(), run.left);
    const double right = std::max<double>(piece.right(), run.right);
    const Rect wider{left, piece.top(), right - left, bottom - piece.top()};
    for (size_t other = _cutFirst; other < _pieces.size(); ++other) {
        if (other != index && _pieces[other].intersects(wider)) return false;
    }
    return true;
}

void Occlusion::_takeAway(Runs& runs, const Runs& taken) {
    if (taken.empty()) return;
    Runs& left = _scratch;
    left.clear();
    auto cut = taken.begin();
    for (Run run : runs) {
        while (cut != taken.end() && cut->right <= run.left) ++cut;
        for (auto each = cut; each != taken.end() && each->left < run.right; ++each) {
            if (each->left > run.left) left.push_back({run.left, each->left});
            run.left = std::max(run.left, each->right);
            if (run.left >= run.right) break;
        }
        if (run.left < run.right) left.push_back(run);
    }
    runs.swap(left);
}

void Occlusion::_add(Runs& runs, const Runs& added) {
    Runs& scratch = _scratch;
    scratch.clear();
    auto one = runs.begin();
    auto other = added.begin();
    while (one != runs.end() || other != added.end()) {
        const bool fromOne = other == added.end() || (one != runs.end() && one->left <= other->left);
        const Run next = fromOne ? *one++ : *other++;
        if (!scratch.empty() && next.left <= scratch.back().right) {
            scratch.back().right = std::max(scratch.back().right, next.right);
        } else {
            scratch.push_back(next);
        }
    }
    runs.swap(scratch);
}

}  // namespace platform
