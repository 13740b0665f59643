#include "platform/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/core/workers.h"
#include "platform/display/texture.h"

namespace platform {
namespace {

constexpr double FAR = std::numeric_limits<double>::infinity();
constexpr int BAND = FrameCanvas::BAND;

int firstFrom(double x) { return FrameCanvas::firstCentreFrom(x); }
int endAt(double x) { return FrameCanvas::centresEndAt(x); }

/// A piece that ends on the row where the run from `left` to `right` begins, taking the run in down to `bottom`, when
/// their edges lie near enough; empty when they do not.
Rect widened(const Rect& piece, int left, int right, int bottom) {
    constexpr int NEAR = Occlusion::SLACK / 2;
    if (std::abs(left - piece.left()) > NEAR || std::abs(right - piece.right()) > NEAR) return {};
    const double from = std::min<double>(piece.left(), left);
    const double to = std::max<double>(piece.right(), right);
    return {from, piece.top(), to - from, bottom - piece.top()};
}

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
        _upright = FrameCanvas::upright(_matrix);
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
        const Rect inner = FrameCanvas::surelyCoveredArea(drawing.area, perPixel);
        if (inner.empty()) _opaque = false;
        _corners = {_matrix.apply(inner.topLeft()), _matrix.apply(Point{inner.right(), inner.top()}),
                    _matrix.apply(Point{inner.right(), inner.bottom()}),
                    _matrix.apply(Point{inner.left(), inner.bottom()})};
        if (_upright) _settleUpright(drawing, pixels);
    }

    bool upright() const { return _upright; }
    /// Whether it may cover pixels opaquely.
    bool opaque() const { return _opaque; }
    /// Whether every pixel that it may draw comes out opaque, upright or turned.
    bool opaqueAll() const { return _opaque && _opaqueAll; }

    /// Into `runs`, where an upright drawing is opaque on every pixel of the rows from `top` to `bottom` that it may
    /// draw: it changes none of the others.
    void opaqueWhereDrawn(int top, int bottom, Runs& runs) const {
        runs.clear();
        if (!_opaque || !_upright) return;
        if (!_ink || _opaqueWhereverDrawn) {
            runs.push_back(_pixels);
            return;
        }
        _opaqueRuns(top, bottom, _pixels, _inkedColumns, runs);
    }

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
            _opaqueRuns(top, bottom, inside, _insideColumns, runs);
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
        _reach = FrameCanvas::minified(_matrix, area, *drawing.sheet, source) ? 4 * read + 2 : 1.5;
        if (std::isfinite(_reach) && std::isfinite(m.tx) && std::isfinite(m.ty) && ink.across() > 0 && ink.down() > 0)
            _ink = &ink;
        const Rect sourceHeld{source.x * held, source.y * heldDown, source.width * held, source.height * heldDown};
        _opaqueAll = _ink && ink.opaque(sourceHeld.inflated(_reach, _reach));
    }

    /// Of an upright drawing, what every row shares.
    void _settleUpright(const Drawing& drawing, const Rect& pixels) {
        const FrameCanvas::Covered covered = FrameCanvas::surelyCovers(_matrix.apply(drawing.area));
        _inside = {std::max(covered.left, static_cast<int>(_clip.left())),
                   std::min(covered.right, static_cast<int>(_clip.right()))};
        _insideTop = std::max(covered.top, static_cast<int>(_clip.top()));
        _insideBottom = std::min(covered.bottom, static_cast<int>(_clip.bottom()));
        if (!_ink) return;
        const InkMap::Cells rows = _rows(static_cast<int>(pixels.top()), static_cast<int>(pixels.bottom()));
        _inkedColumns = _columns(_pixels);
        _inkedEverywhere = _ink->noneClear(_inkedColumns, rows);
        _opaqueWhereverDrawn = _ink->allOpaque(_inkedColumns, rows);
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

    /// Into `runs`, the pixels of `within` on the rows from `top` to `bottom` of an upright picture that read only
    /// opaque cells of the `columns`, with all that filtering reads around them.
    void _opaqueRuns(int top, int bottom, Run within, InkMap::Cells columns, Runs& runs) const {
        _ink->opaqueRuns(_rows(top, bottom), columns, _cells, _scratch);
        _runs(
            [&](double low, double high) {
                if (low + _reach > high - _reach) return;
                const auto [one, other] = _toDisplay(low + _reach, high - _reach, within);
                const int from = std::max(within.left, firstFrom(one));
                const int to = std::min(within.right, endAt(other));
                if (from < to) runs.push_back({from, to});
            },
            runs);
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
    bool _opaqueAll = false;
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
    bool _opaqueWhereverDrawn = false;
};

/// The bands from `first` to `last`, gone through alone: the runs that each keeps, and the pieces that it cuts of
/// each drawing, in the order of the bands.
class Occlusion::Stretch {
public:
    Stretch(const Occlusion& occlusion, int first, int last, size_t drawings)
        : _occlusion(occlusion),
          _first(first),
          _last(last),
          _covered(static_cast<size_t>(last - first)),
          _cuts(drawings) {}

    void goThrough(std::span<const Drawing> drawings) {
        // Of each band, the first drawing in it: a drawing covers something only where there is one before it.
        _firstIn.assign(_covered.size(), UINT32_MAX);
        for (size_t index = 0; index < drawings.size(); ++index) {
            const Rect pixels = _mine(_occlusion._gone(drawings[index]));
            for (int band = _bandAt(pixels.top()); band * BAND < pixels.bottom(); ++band)
                _firstIn[_slot(band)] = std::min(_firstIn[_slot(band)], static_cast<uint32_t>(index));
        }
        for (size_t index = drawings.size(); index-- > 0;) {
            const Drawing& drawing = drawings[index];
            if (drawing.kind == Drawing::Kind::Clear) _clear(drawing, index);
            if (drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Sheet) _cut(drawing, index);
        }
    }

    const Cut& cutOf(size_t index) const { return _cuts[index]; }
    std::span<const Rect> piecesOf(size_t index) const {
        return std::span(_pieces).subspan(_cuts[index].first, _cuts[index].count);
    }
    /// Whether the piece at `index` of those that the stretch cut needs nothing of what lies beneath it.
    bool opaque(size_t piece) const { return _opaquePiece[piece]; }
    /// The first row of the stretch.
    int top() const { return _first * BAND; }

private:
    /// The rows of `pixels` that lie in this stretch.
    Rect _mine(const Rect& pixels) const {
        const double top = std::max<double>(pixels.top(), _first * BAND);
        const double bottom = std::min<double>(pixels.bottom(), _last * BAND);
        if (pixels.empty() || top >= bottom) return {};
        return {pixels.x, top, pixels.width, bottom - top};
    }
    static int _bandAt(double row) { return static_cast<int>(row) / BAND; }
    size_t _slot(int band) const { return static_cast<size_t>(band - _first); }

    void _clear(const Drawing& drawing, size_t index) {
        const Rect pixels = _mine(_occlusion._gone(drawing));
        if (pixels.empty()) return;
        const auto left = static_cast<int>(pixels.left());
        const auto right = static_cast<int>(pixels.right());
        for (int band = _bandAt(pixels.top()); band * BAND < pixels.bottom(); ++band) {
            const Runs& covered = _covered[_slot(band)];
            const auto around = std::ranges::upper_bound(covered, left, {}, &Run::left);
            if (around == covered.begin() || (around - 1)->right < right) {
                _cuts[index].shows = true;
                break;
            }
        }
        _coverWhole(pixels);
    }

    void _cut(const Drawing& drawing, size_t index) {
        const Rect pixels = _mine(_occlusion._gone(drawing));
        if (pixels.empty()) return;  // the canvas would pass it over
        const Look look(drawing, pixels, _cells, _cellScratch);
        const auto left = static_cast<int>(pixels.left());
        const auto right = static_cast<int>(pixels.right());
        const auto top = static_cast<int>(pixels.top());
        const auto bottom = static_cast<int>(pixels.bottom());
        Cut& cut = _cuts[index];
        cut.first = static_cast<uint32_t>(_pieces.size());
        cut.upright = look.upright();
        cut.opaqueAll = drawing.kind == Drawing::Kind::Sheet && look.opaqueAll();
        // Whether its pieces may be drawn without blending, where nothing beneath them shows through.
        const bool unblended = drawing.kind == Drawing::Kind::Sheet && look.upright() && look.opaque();
        _lastBottom = -1;
        const int firstBand = top / BAND;
        if (unblended) _harmless.resize(static_cast<size_t>((bottom - 1) / BAND - firstBand + 1));
        for (int band = firstBand; band * BAND < bottom; ++band) {
            const int bandTop = band * BAND;
            const int bandBottom = std::min(bandTop + BAND, _occlusion._height);
            const int rowsTop = std::max(top, bandTop);
            const int rowsBottom = std::min(bottom, bandBottom);
            Runs& covered = _covered[_slot(band)];
            const auto around = std::ranges::upper_bound(covered, left, {}, &Run::left);
            if (around != covered.begin() && (around - 1)->right >= right) continue;  // and it covers nothing new

            look.inked(rowsTop, rowsBottom, _shown);
            _takeAway(_shown, covered);
            if (!_shown.empty()) {
                cut.shows = true;
                if (look.upright()) _addPieces(cut.first, rowsTop, rowsBottom);
            }
            if (unblended) {
                Runs& harmless = _harmless[static_cast<size_t>(band - firstBand)];
                look.opaqueWhereDrawn(rowsTop, rowsBottom, harmless);
                _add(harmless, covered);
            }
            if (_firstIn[_slot(band)] >= index) continue;
            look.covers(bandTop, bandBottom, _opaque);
            if (!_opaque.empty()) _add(covered, _opaque);
        }
        cut.count = static_cast<uint32_t>(_pieces.size()) - cut.first;
        _opaquePiece.resize(_pieces.size(), false);
        if (unblended) {
            for (size_t piece = cut.first; piece < _pieces.size(); ++piece)
                _opaquePiece[piece] = _needsNothingBeneath(_pieces[piece], firstBand);
        }
    }

    /// Whether every pixel of a piece of the drawing just cut, which begins in `firstBand`, is one that it covers
    /// opaquely or that a later drawing covers.
    bool _needsNothingBeneath(const Rect& piece, int firstBand) const {
        const auto left = static_cast<int>(piece.left());
        const auto right = static_cast<int>(piece.right());
        for (int band = static_cast<int>(piece.top()) / BAND; band * BAND < piece.bottom(); ++band) {
            const Runs& harmless = _harmless[static_cast<size_t>(band - firstBand)];
            const auto around = std::ranges::upper_bound(harmless, left, {}, &Run::left);
            if (around == harmless.begin() || (around - 1)->right < right) return false;
        }
        return true;
    }

    void _coverWhole(const Rect& pixels) {
        const Runs across{{static_cast<int>(pixels.left()), static_cast<int>(pixels.right())}};
        for (int band = _first; band < _last; ++band) {
            const int bandTop = band * BAND;
            if (bandTop >= pixels.top() && std::min(bandTop + BAND, _occlusion._height) <= pixels.bottom())
                _add(_covered[_slot(band)], across);
        }
    }

    void _addPieces(size_t first, int top, int bottom) {
        // Runs that a few pixels part are drawn as one, and so is a run with the piece above it that nearly matches
        // it: a piece costs the GPU as much as drawing many pixels, the more so the less tall it is.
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
            const Rect wider = above == _ending.end() ? Rect{} : widened(_pieces[*above], run.left, run.right, bottom);
            if (!wider.empty() && !_overlapsAnother(first, *above, wider)) {
                _pieces[*above] = wider;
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

    /// Whether `wider`, which the piece at `index` would become, meets another piece of the drawing from `first` on:
    /// its pixels would be drawn twice.
    bool _overlapsAnother(size_t first, size_t index, const Rect& wider) const {
        const Rect& piece = _pieces[index];
        if (wider.left() >= piece.left() && wider.right() <= piece.right()) return false;
        for (size_t other = first; other < _pieces.size(); ++other) {
            if (other != index && _pieces[other].intersects(wider)) return true;
        }
        return false;
    }

    /// Of sorted runs that do not overlap.
    void _takeAway(Runs& runs, const Runs& taken) {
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

    void _add(Runs& runs, const Runs& added) {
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

    const Occlusion& _occlusion;
    int _first;
    int _last;
    std::vector<Runs> _covered;  ///< of each band
    std::vector<uint32_t> _firstIn;
    std::vector<Cut> _cuts;
    std::vector<Rect> _pieces;
    std::vector<bool> _opaquePiece;  ///< of each piece

    // Of the drawing being cut.
    Runs _shown;
    Runs _opaque;
    Runs _scratch;
    std::vector<InkMap::Cells> _cells;
    std::vector<InkMap::Cells> _cellScratch;
    /// Its pieces that end at `_lastBottom`, from left to right.
    std::vector<uint32_t> _ending;
    std::vector<uint32_t> _stillEnding;
    int _lastBottom = -1;
    /// Of each of its bands, where it is opaque on every pixel that it may draw, or a later drawing covers them.
    std::vector<Runs> _harmless;
};

Occlusion::Occlusion(std::span<const Drawing> drawings, Size target, std::span<const Rect> within,
                     const GpuCosts& costs)
    : _costs(costs), _rectangles(within), _height(target.height), _cuts(drawings.size()) {
    for (const Rect& each : within) _within = _within.empty() ? each : _within.united(each);
    _within = _within.intersection({0, 0, static_cast<double>(target.width), static_cast<double>(target.height)});
    if (_within.empty()) return;

    const int first = static_cast<int>(_within.top()) / BAND;
    const int bands = (static_cast<int>(_within.bottom()) + BAND - 1) / BAND - first;
    const std::vector<int> ends = _stretchEnds(drawings, first, bands);
    std::vector<Stretch> stretches;
    stretches.reserve(ends.size());
    for (size_t each = 0; each < ends.size(); ++each)
        stretches.emplace_back(*this, each == 0 ? first : ends[each - 1], ends[each], drawings.size());
    const auto count = static_cast<int>(stretches.size());
    Workers::inst().share(count, [&](int each) { stretches[static_cast<size_t>(each)].goThrough(drawings); });
    for (size_t index = 0; index < drawings.size(); ++index) _gather(drawings[index], index, stretches);
}

Occlusion::~Occlusion() = default;

std::vector<int> Occlusion::_stretchEnds(std::span<const Drawing> drawings, int first, int bands) const {
    // Stretches of a few bands at least, or the threads would cost more than they save.
    constexpr int FEWEST_BANDS = 4;
    // No more than there are threads to take them: on one core, one stretch, which needs no joining after.
    const int count = std::clamp(bands / FEWEST_BANDS, 1, std::min(STRETCHES, Workers::inst().threads()));
    // A band costs about as much as the drawings that reach into it, and the bands where the most of them crowd
    // would keep one thread going long after the others. So each stretch takes about as many of those as the next.
    std::vector<int> reaching(static_cast<size_t>(bands) + 1);
    for (const Drawing& drawing : drawings) {
        const Rect pixels = _gone(drawing);
        if (pixels.empty()) continue;
        ++reaching[static_cast<size_t>(static_cast<int>(pixels.top()) / BAND - first)];
        --reaching[static_cast<size_t>((static_cast<int>(pixels.bottom()) + BAND - 1) / BAND - first)];
    }
    std::vector<int> work(static_cast<size_t>(bands));
    int total = 0;
    for (size_t band = 0; band < work.size(); ++band) {
        total += reaching[band];
        work[band] = total + 1;  // a band that no drawing reaches still costs a little
    }
    const long all = std::accumulate(work.begin(), work.end(), 0L);
    std::vector<int> ends;
    long done = 0;
    int band = 0;
    for (int each = 1; each < count; ++each) {
        const int from = band;
        const int latest = bands - FEWEST_BANDS * (count - each);
        while (band < latest && (band - from < FEWEST_BANDS || done * count < all * each))
            done += work[static_cast<size_t>(band++)];
        ends.push_back(first + band);
    }
    ends.push_back(first + bands);
    return ends;
}

Rect Occlusion::_gone(const Drawing& drawing) const {
    const Rect& pixels = drawing.kind == Drawing::Kind::Clear ? drawing.clip : drawing.pixels;
    if (std::ranges::none_of(_rectangles, [&](const Rect& each) { return each.intersects(pixels); })) return {};
    return pixels.intersection(_within);
}

void Occlusion::_gather(const Drawing& drawing, size_t index, std::span<const Stretch> stretches) {
    Cut& cut = _cuts[index];
    cut.first = static_cast<uint32_t>(_pieces.size());
    _kept.clear();
    _opaque.clear();
    for (const Stretch& stretch : stretches) {
        const Cut& part = stretch.cutOf(index);
        cut.shows = cut.shows || part.shows;
        cut.upright = cut.upright || part.upright;
        cut.opaqueAll = cut.opaqueAll || part.opaqueAll;
        const size_t begun = _pieces.size();
        const std::span<const Rect> pieces = stretch.piecesOf(index);
        _pieces.insert(_pieces.end(), pieces.begin(), pieces.end());
        _kept.resize(_pieces.size() - cut.first, true);
        for (size_t each = 0; each < pieces.size(); ++each) _opaque.push_back(stretch.opaque(part.first + each));
        if (begun == cut.first) continue;
        // The stretch's first pieces begin on its top row, from left to right, and may join those above that end there.
        const auto top = static_cast<double>(stretch.top());
        for (size_t lower = begun; lower < _pieces.size() && _pieces[lower].top() == top; ++lower) {
            for (size_t upper = cut.first; upper < begun; ++upper) {
                if (_kept[upper - cut.first] && _pieces[upper].bottom() == top && _joins(cut.first, upper, lower)) {
                    Rect& above = _pieces[upper];
                    const Rect& below = _pieces[lower];
                    // The rows of either that the other did not reach are not known to need nothing beneath.
                    const bool alike = above.left() == below.left() && above.right() == below.right();
                    _opaque[upper - cut.first] = _opaque[upper - cut.first] && _opaque[lower - cut.first] && alike;
                    above = widened(above, static_cast<int>(below.left()), static_cast<int>(below.right()),
                                    static_cast<int>(below.bottom()));
                    _kept[lower - cut.first] = false;
                    break;
                }
            }
        }
    }
    // Those that need blending first, then the others.
    _gathered.clear();
    for (const bool opaque : {false, true}) {
        if (opaque) cut.opaqueFrom = static_cast<uint32_t>(_gathered.size());
        for (size_t each = cut.first; each < _pieces.size(); ++each) {
            if (_kept[each - cut.first] && _opaque[each - cut.first] == opaque) _gathered.push_back(_pieces[each]);
        }
    }
    _pieces.resize(cut.first);
    _pieces.insert(_pieces.end(), _gathered.begin(), _gathered.end());
    cut.count = static_cast<uint32_t>(_pieces.size()) - cut.first;
    // Those that need nothing beneath are drawn without blending only where they are enough to be worth a call of
    // their own; so is the whole drawing.
    double unblended = 0;
    for (size_t each = cut.first + cut.opaqueFrom; each < _pieces.size(); ++each)
        unblended += _pieces[each].width * _pieces[each].height;
    if (!GpuCosts::worthUnblending(unblended)) cut.opaqueFrom = cut.count;
    const Rect whole = _gone(drawing);
    const bool wholeUnblended = cut.opaqueAll && GpuCosts::worthUnblending(whole.width * whole.height);
    if (!cut.upright || (cut.count == 1 && cut.opaqueFrom == 1 && _pieces.back() == whole) ||
        !_worthCutting(cut, whole, wholeUnblended)) {
        _pieces.resize(cut.first);
        cut.count = 0;
    }
    if (cut.count == 0) cut.opaqueFrom = wholeUnblended ? 0 : 1;  // drawn whole, as its one piece
}

bool Occlusion::_worthCutting(const Cut& cut, const Rect& whole, bool wholeUnblended) const {
    const std::span<const Rect> pieces = std::span(_pieces).subspan(cut.first, cut.count);
    double cost = 0;
    for (size_t each = 0; each < pieces.size(); ++each)
        cost += _costs.rectangle(pieces[each].width, pieces[each].height, each < cut.opaqueFrom);
    return cost <= _costs.rectangle(whole.width, whole.height, !wholeUnblended);
}

bool Occlusion::_joins(size_t first, size_t upper, size_t lower) const {
    const Rect& below = _pieces[lower];
    const Rect wider = widened(_pieces[upper], static_cast<int>(below.left()), static_cast<int>(below.right()),
                               static_cast<int>(below.bottom()));
    if (wider.empty()) return false;
    for (size_t other = first; other < _pieces.size(); ++other) {
        if (other != upper && other != lower && _kept[other - first] && _pieces[other].intersects(wider)) return false;
    }
    return true;
}

}  // namespace platform
