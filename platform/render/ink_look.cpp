/*
 * Answers, for one drawing and a band of display rows, which runs of pixels it surely makes
 * opaque, which may hold ink, and which are opaque wherever they are drawn. The constructor
 * settles what holds for all bands: the mapping from display to picture, the corners and, for an
 * upright drawing, its columns and whole-area answers. The band queries then turn rows into cells
 * of the ink map, ask the map for runs of cells and carry these back to pixels. Doubt shrinks the
 * opaque runs and widens the inked ones. The queries are const but write to scratch lists, so one
 * look cannot serve two threads at once.
 */
#include "platform/render/ink_look.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/display/texture.h"

namespace platform {
namespace {

constexpr double FAR = std::numeric_limits<double>::infinity();
/// The smallest run that a turned drawing is looked at in.
constexpr int FINEST = 16;

int firstFrom(double x) { return FrameCanvas::firstCentreFrom(x); }
int endAt(double x) { return FrameCanvas::centresEndAt(x); }

// A part that is infinite or NaN shows in the determinant, but the translation does not enter it
// and needs its own test.
bool invertible(const Matrix& matrix) {
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    return std::isfinite(determinant) && determinant != 0 && std::isfinite(matrix.tx) && std::isfinite(matrix.ty);
}

}  // namespace

template <class Take>
void InkLook::_runs(Take take, Runs& runs) const {
    // Reads what the latest query of the ink map left in `_cells`, so the map must be asked right
    // before. The first and last columns reach to infinity, so that a margin taken off a run costs
    // nothing at the picture's own edges.
    for (const InkMap::Cells cells : _cells) {
        const double low = cells.first == 0 ? -FAR : cells.first * InkMap::CELL;
        const double high = cells.last == _ink->across() - 1 ? FAR : (cells.last + 1) * InkMap::CELL;
        take(low, high);
    }
    // The margins may have joined neighbours.
    runs.settle(_toPicture.a < 0);
}

InkLook::InkLook(const Drawing& drawing, const PixelRect& pixels, std::vector<InkMap::Cells>& cells,
                 std::vector<InkMap::Cells>& scratch)
    : _matrix(drawing.state.matrix),
      _clip(drawing.clip),
      _pixels{pixels.left(), pixels.right()},
      _cells(cells),
      _scratch(scratch) {
    // Leaves before anything divides by the matrix's parts, with the members at their initial
    // values.
    if (!invertible(_matrix)) return;
    _upright = FrameCanvas::upright(_matrix);
    const bool solid = drawing.state.alpha >= 1 && !drawing.shaped;
    if (drawing.kind == Drawing::Kind::Fill) {
        _opaque = solid;
    } else if (drawing.kind == Drawing::Kind::Sheet && drawing.sheet->ink()) {
        // Must come before `_opaque` is set, which for a picture depends on whether `_ink` was
        // found usable.
        _mapPicture(drawing);
        _opaque = solid && _ink;
    }
    // Where it surely covers the centres of pixels, after the GPU has rounded its edges.
    const Matrix toArea = _matrix.inverted();
    // The longest step that one display pixel makes within the area: 0.5 for a drawing at twice
    // its size.
    const double perPixel = std::max(std::hypot(toArea.a, toArea.b), std::hypot(toArea.c, toArea.d));
    const Rect inner = FrameCanvas::surelyCoveredArea(drawing.area, perPixel);
    if (inner.empty()) _opaque = false;
    // They go around the area in order, since `_turnedInside` takes each two neighbours as an
    // edge.
    _corners = {_matrix.apply(inner.topLeft()), _matrix.apply(Point{inner.right(), inner.top()}),
                _matrix.apply(Point{inner.right(), inner.bottom()}),
                _matrix.apply(Point{inner.left(), inner.bottom()})};
    if (_upright) {
        _settleUpright(drawing, pixels);
    } else if (const FrameCanvas::Split split = FrameCanvas::split(_matrix, drawing.area); split.nearCentre) {
        const Rect& area = drawing.area;
        _diagonal = split.falling
                        ? std::pair{_matrix.apply(area.topLeft()), _matrix.apply(Point{area.right(), area.bottom()})}
                        : std::pair{_matrix.apply(Point{area.right(), area.top()}),
                                    _matrix.apply(Point{area.left(), area.bottom()})};
    }
}

// Says nothing of whether the pixels are drawn at all, so the runs may pass the drawing's edges;
// `covers` is the one that keeps within them.
void InkLook::opaqueWhereDrawn(int top, int bottom, Runs& runs) const {
    runs.clear();
    if (!_opaque || !_upright) return;
    if (!_ink || _opaqueWhereverDrawn) {
        runs.append(_pixels);
        return;
    }
    _opaqueRuns(top, bottom, _pixels, _inkedColumns, runs);
}

// Where the ink is not known, or the drawing is turned, the whole width counts as inked.
void InkLook::inked(int top, int bottom, Runs& runs) const {
    runs.clear();
    if (!_ink || !_upright || _inkedEverywhere) {
        runs.append(_pixels);
        return;
    }
    _ink->inkedRuns(_rows(top, bottom), _inkedColumns, _cells, _scratch);
    _runs(
        [&](double low, double high) {
            const auto [one, other] = _toDisplay(low - _reach, high + _reach, _pixels);
            // A pixel more on either side, for whatever rounding the GPU does.
            const int from = std::max(_pixels.left, firstFrom(one) - 1);
            const int to = std::min(_pixels.right, endAt(other) + 1);
            if (from < to) runs.append({from, to});
        },
        runs);
}

// A band that lies partly outside the clip, or for an upright drawing partly outside its sure
// rows, gets no runs, even if some of its rows are covered.
void InkLook::covers(int top, int bottom, Runs& runs) const {
    runs.clear();
    if (!_opaque || top < _clip.top() || bottom > _clip.bottom()) return;
    const Run inside = _upright ? (top >= _insideTop && bottom <= _insideBottom ? _inside : Run{0, 0})
                                : _turnedInside(top + 0.5, bottom - 0.5);
    if (inside.left >= inside.right) return;
    if (!_ink || _opaqueEverywhere) {
        runs.append(inside);
    } else if (_upright) {
        _opaqueRuns(top, bottom, inside, _insideColumns, runs);
    } else {
        _opaqueWithin(inside, top, bottom, runs);
    }
    if (_diagonal) _leaveDiagonal(top, bottom, runs);
}

void InkLook::_leaveDiagonal(int top, int bottom, Runs& runs) const {
    const auto [one, other] = *_diagonal;
    const double high = std::max(static_cast<double>(top), std::min(one.y, other.y));
    const double low = std::min(static_cast<double>(bottom), std::max(one.y, other.y));
    // The diagonal does not meet this band, so the runs stay whole.
    if (!(high <= low)) return;
    const auto across = [&](double y) { return one.x + (other.x - one.x) * (y - one.y) / (other.y - one.y); };
    const auto [from, to] = one.y == other.y ? std::minmax({one.x, other.x}) : std::minmax({across(high), across(low)});
    // One pixel is spared on either side. For a diagonal from (0, 0) to (100, 50) and rows 10 to
    // 12, it crosses from x 20 to 24, and 19 to 25 is taken away.
    _along = {{static_cast<int>(std::floor(from)) - 1, static_cast<int>(std::ceil(to)) + 1}};
    runs.takeAway(_along, _spare);
}

void InkLook::_mapPicture(const Drawing& drawing) {
    const InkMap& ink = *drawing.sheet->ink();
    const Rect& area = drawing.area;
    const Rect& source = drawing.source;
    // The ink map may have another size than the sheet, while `source` is in the sheet's units;
    // these scale one to the other.
    const double held = static_cast<double>(ink.width()) / drawing.sheet->width();
    const double heldDown = static_cast<double>(ink.height()) / drawing.sheet->height();
    const double across = source.width / area.width * held;
    const double down = source.height / area.height * heldDown;
    // With an area 100 wide at x 10, a source 200 wide at 0 and a map of half the sheet's width,
    // `across` is 1 and the shift -10, so that 10 to 110 becomes 0 to 100.
    const Matrix toSource{across, 0, 0, down, source.x * held - area.x * across, source.y * heldDown - area.y * down};
    _toPicture = toSource * _matrix.inverted();
    // What one pixel of the display reads of the picture: its neighbours in filtering, and where the picture is
    // made smaller, all that the smaller copies gather, at twice the share for pictures of any size.
    const Matrix& m = _toPicture;
    const double read = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // A picture drawn at a third of its size reads 3 of its pixels for each of the display's,
    // which gives a reach of 14.
    _reach = FrameCanvas::minified(_matrix, area, *drawing.sheet, source) ? 4 * read + 2 : 1.5;
    // An area without width or height gives figures that are not finite; `_ink` then stays unset
    // and the picture is not taken for opaque.
    if (std::isfinite(_reach) && std::isfinite(m.tx) && std::isfinite(m.ty) && ink.across() > 0 && ink.down() > 0)
        _ink = &ink;
    const Rect sourceHeld{source.x * held, source.y * heldDown, source.width * held, source.height * heldDown};
    _opaqueAll = _ink && ink.opaque(sourceHeld.inflated(_reach, _reach));
}

// Asks the map once about the whole region, so that the band queries can skip it where one answer
// holds everywhere.
void InkLook::_settleUpright(const Drawing& drawing, const PixelRect& pixels) {
    const PixelRect covered = FrameCanvas::surelyCovers(_matrix.apply(drawing.area));
    _inside = {std::max(covered.left(), _clip.left()), std::min(covered.right(), _clip.right())};
    _insideTop = std::max(covered.top(), _clip.top());
    _insideBottom = std::min(covered.bottom(), _clip.bottom());
    if (!_ink) return;
    const InkMap::Cells rows = _rows(pixels.top(), pixels.bottom());
    _inkedColumns = _columns(_pixels);
    _inkedEverywhere = _ink->noneClear(_inkedColumns, rows);
    _opaqueWhereverDrawn = _ink->allOpaque(_inkedColumns, rows);
    // An empty run has its first centre past its last, which would give `_columns` a false span;
    // `covers` returns before it needs these.
    if (_inside.left >= _inside.right || _insideTop >= _insideBottom) return;
    _insideColumns = _columns(_inside);
    _opaqueEverywhere = _ink->allOpaque(_insideColumns, _rows(_insideTop, _insideBottom));
}

// Takes the centres of the band's first and last rows. As the drawing is convex, what is inside at
// both is inside at each row between: 10 to 40 and 14 to 44 leave 14 to 40. A row that misses the
// drawing keeps the infinite ends and so leaves nothing.
Run InkLook::_turnedInside(double high, double low) const {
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

void InkLook::_opaqueRuns(int top, int bottom, Run within, InkMap::Cells columns, Runs& runs) const {
    _ink->opaqueRuns(_rows(top, bottom), columns, _cells, _scratch);
    _runs(
        [&](double low, double high) {
            // Must be tested before `_toDisplay`, which sorts its ends: cells from 16 to 18 with a
            // reach of 1.5 give 17.5 and 16.5, and sorted these would pass for a run.
            if (low + _reach > high - _reach) return;
            const auto [one, other] = _toDisplay(low + _reach, high - _reach, within);
            const int from = std::max(within.left, firstFrom(one));
            const int to = std::min(within.right, endAt(other));
            if (from < to) runs.append({from, to});
        },
        runs);
}

void InkLook::_opaqueWithin(Run inside, int top, int bottom, Runs& runs) const {
    // Spans from the first centre to the last, hence one less than the pixels each way.
    const Rect centres{inside.left + 0.5, top + 0.5, inside.right - inside.left - 1.0, bottom - top - 1.0};
    if (_ink->opaque(_toPicture.apply(centres).inflated(_reach, _reach))) {
        runs.append(inside);
    } else if (inside.right - inside.left > FINEST) {
        // The upright rectangle around a turned piece takes in more of the picture than the piece
        // reads, and halving trims that excess. A run of 100 goes to 50, 25 and then 12 or 13,
        // where it is given up if still not opaque.
        const int middle = (inside.left + inside.right) / 2;
        _opaqueWithin({inside.left, middle}, top, bottom, runs);
        _opaqueWithin({middle, inside.right}, top, bottom, runs);
    }
}

// Holds for upright drawings only, as it leaves out the matrix's cross terms. The ends are sorted
// because a flipped drawing has a negative `d`.
InkMap::Cells InkLook::_rows(int top, int bottom) const {
    const double one = _toPicture.d * (top + 0.5) + _toPicture.ty;
    const double other = _toPicture.d * (bottom - 0.5) + _toPicture.ty;
    return _ink->rowsMeeting(std::min(one, other) - _reach, std::max(one, other) + _reach);
}

InkMap::Cells InkLook::_columns(Run run) const {
    const double one = _toPicture.a * (run.left + 0.5) + _toPicture.tx;
    const double other = _toPicture.a * (run.right - 0.5) + _toPicture.tx;
    return _ink->columnsMeeting(std::min(one, other) - _reach, std::max(one, other) + _reach);
}

std::pair<double, double> InkLook::_toDisplay(double low, double high, Run within) const {
    const auto at = [&](double x) {
        // Makes the infinite ends finite before they become integers. Two pixels beyond the run
        // are more than the one that `inked` adds, so the clamp cuts no pixel off.
        return std::clamp((x - _toPicture.tx) / _toPicture.a, within.left - 2.0, within.right + 2.0);
    };
    const double one = at(low);
    const double other = at(high);
    return {std::min(one, other), std::max(one, other)};
}

}  // namespace platform
