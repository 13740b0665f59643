#include "platform/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/workers.h"
#include "platform/render/ink_look.h"

namespace platform {
namespace {

constexpr int BAND = FrameCanvas::BAND;

/// The piece at `upper` of a drawing's `pieces`, which ends on the row where the run from `left` to `right` begins,
/// taking the run in down to `bottom`, when their edges lie near enough and it would take in none of the other pieces
/// that `counts`, whose pixels would then be drawn twice; empty when it cannot.
template <class Counts>
PixelRect widened(std::span<const PixelRect> pieces, size_t upper, int left, int right, int bottom, Counts counts) {
    constexpr int NEAR = Occlusion::SLACK / 2;
    const PixelRect& piece = pieces[upper];
    if (std::abs(left - piece.left()) > NEAR || std::abs(right - piece.right()) > NEAR) return {};
    const int from = std::min(piece.left(), left);
    const PixelRect wider{from, piece.top(), std::max(piece.right(), right) - from, bottom - piece.top()};
    for (size_t other = 0; other < pieces.size(); ++other) {
        if (other != upper && counts(other) && pieces[other].intersects(wider)) return {};
    }
    return wider;
}

}  // namespace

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
            const PixelRect pixels = _mine(_occlusion._gone(drawings[index]));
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
    std::span<const PixelRect> piecesOf(size_t index) const {
        return std::span(_pieces).subspan(_cuts[index].first, _cuts[index].count);
    }
    /// Whether the piece at `index` of those that the stretch cut needs nothing of what lies beneath it.
    bool opaque(size_t piece) const { return _opaquePiece[piece]; }
    /// The first row of the stretch.
    int top() const { return _first * BAND; }

private:
    /// The rows of `pixels` that lie in this stretch.
    PixelRect _mine(const PixelRect& pixels) const {
        return pixels.intersection({pixels.x, _first * BAND, pixels.width, (_last - _first) * BAND});
    }
    static int _bandAt(int row) { return row / BAND; }
    size_t _slot(int band) const { return static_cast<size_t>(band - _first); }

    void _clear(const Drawing& drawing, size_t index) {
        const PixelRect pixels = _mine(_occlusion._gone(drawing));
        if (pixels.empty()) return;
        const int left = pixels.left();
        const int right = pixels.right();
        for (int band = _bandAt(pixels.top()); band * BAND < pixels.bottom(); ++band) {
            if (!_covered[_slot(band)].hold(left, right)) {
                _cuts[index].shows = true;
                break;
            }
        }
        _coverWhole(pixels);
    }

    void _cut(const Drawing& drawing, size_t index) {
        const PixelRect pixels = _mine(_occlusion._gone(drawing));
        if (pixels.empty()) return;  // the canvas would pass it over
        const InkLook look(drawing, pixels, _cells, _cellScratch);
        const int left = pixels.left();
        const int right = pixels.right();
        const int top = pixels.top();
        const int bottom = pixels.bottom();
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
            if (covered.hold(left, right)) continue;  // and it covers nothing new

            look.inked(rowsTop, rowsBottom, _shown);
            _shown.takeAway(covered, _scratch);
            if (!_shown.empty()) {
                cut.shows = true;
                if (look.upright()) _addPieces(cut.first, rowsTop, rowsBottom);
            }
            if (unblended) {
                Runs& harmless = _harmless[static_cast<size_t>(band - firstBand)];
                look.opaqueWhereDrawn(rowsTop, rowsBottom, harmless);
                harmless.add(covered, _scratch);
            }
            if (_firstIn[_slot(band)] >= index) continue;
            look.covers(bandTop, bandBottom, _opaque);
            if (!_opaque.empty()) covered.add(_opaque, _scratch);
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
    bool _needsNothingBeneath(const PixelRect& piece, int firstBand) const {
        for (int band = piece.top() / BAND; band * BAND < piece.bottom(); ++band) {
            if (!_harmless[static_cast<size_t>(band - firstBand)].hold(piece.left(), piece.right())) return false;
        }
        return true;
    }

    void _coverWhole(const PixelRect& pixels) {
        const Runs across{{pixels.left(), pixels.right()}};
        for (int band = _first; band < _last; ++band) {
            const int bandTop = band * BAND;
            if (bandTop >= pixels.top() && std::min(bandTop + BAND, _occlusion._height) <= pixels.bottom())
                _covered[_slot(band)].add(across, _scratch);
        }
    }

    void _addPieces(size_t first, int top, int bottom) {
        // Runs that a few pixels part are drawn as one, and so is a run with the piece above it that nearly matches
        // it: a piece costs the GPU as much as drawing many pixels, the more so the less tall it is.
        _shown.joinWithin(SLACK);
        if (_lastBottom != top) _ending.clear();
        _stillEnding.clear();
        auto above = _ending.begin();
        for (const Run& run : _shown) {
            while (above != _ending.end() && _pieces[*above].right() < run.left - SLACK / 2) ++above;
            const PixelRect wider = above == _ending.end()
                                        ? PixelRect{}
                                        : widened(std::span(_pieces).subspan(first), *above - first, run.left,
                                                  run.right, bottom, [](size_t) { return true; });
            if (!wider.empty()) {
                _pieces[*above] = wider;
                _stillEnding.push_back(*above++);
            } else {
                _stillEnding.push_back(static_cast<uint32_t>(_pieces.size()));
                _pieces.push_back({run.left, top, run.right - run.left, bottom - top});
            }
        }
        _ending.swap(_stillEnding);
        _lastBottom = bottom;
    }

    const Occlusion& _occlusion;
    int _first;
    int _last;
    std::vector<Runs> _covered;  ///< of each band
    std::vector<uint32_t> _firstIn;
    std::vector<Cut> _cuts;
    std::vector<PixelRect> _pieces;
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

Occlusion::Occlusion(std::span<const Drawing> drawings, Size target, std::span<const PixelRect> within,
                     const GpuCosts& costs)
    : _costs(costs), _rectangles(within), _height(target.height), _cuts(drawings.size()) {
    for (const PixelRect& each : within) _within = _within.empty() ? each : _within.united(each);
    _within = _within.intersection(PixelRect::of(target));
    if (_within.empty()) return;

    const int first = _within.top() / BAND;
    const int bands = (_within.bottom() + BAND - 1) / BAND - first;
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
        const PixelRect pixels = _gone(drawing);
        if (pixels.empty()) continue;
        ++reaching[static_cast<size_t>(pixels.top() / BAND - first)];
        --reaching[static_cast<size_t>((pixels.bottom() + BAND - 1) / BAND - first)];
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

PixelRect Occlusion::_gone(const Drawing& drawing) const {
    const PixelRect& pixels = drawing.kind == Drawing::Kind::Clear ? drawing.clip : drawing.pixels;
    if (std::ranges::none_of(_rectangles, [&](const PixelRect& each) { return each.intersects(pixels); })) return {};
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
        const std::span<const PixelRect> pieces = stretch.piecesOf(index);
        _pieces.insert(_pieces.end(), pieces.begin(), pieces.end());
        _kept.resize(_pieces.size() - cut.first, true);
        for (size_t each = 0; each < pieces.size(); ++each) _opaque.push_back(stretch.opaque(part.first + each));
        if (begun == cut.first) continue;
        // The stretch's first pieces begin on its top row, from left to right, and may join those above that end there.
        const int top = stretch.top();
        for (size_t lower = begun; lower < _pieces.size() && _pieces[lower].top() == top; ++lower) {
            const PixelRect& below = _pieces[lower];
            const std::span<const PixelRect> ofIt = std::span(_pieces).subspan(cut.first);
            for (size_t upper = cut.first; upper < begun; ++upper) {
                if (!_kept[upper - cut.first] || _pieces[upper].bottom() != top) continue;
                const PixelRect wider =
                    widened(ofIt, upper - cut.first, below.left(), below.right(), below.bottom(),
                            [&](size_t other) { return other != lower - cut.first && _kept[other]; });
                if (wider.empty()) continue;
                PixelRect& above = _pieces[upper];
                // The rows of either that the other did not reach are not known to need nothing beneath.
                const bool alike = above.left() == below.left() && above.right() == below.right();
                _opaque[upper - cut.first] = _opaque[upper - cut.first] && _opaque[lower - cut.first] && alike;
                above = wider;
                _kept[lower - cut.first] = false;
                break;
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
    for (size_t each = cut.first + cut.opaqueFrom; each < _pieces.size(); ++each) unblended += _pieces[each].pixels();
    if (!GpuCosts::worthUnblending(unblended)) cut.opaqueFrom = cut.count;
    const PixelRect whole = _gone(drawing);
    const bool wholeUnblended = cut.opaqueAll && GpuCosts::worthUnblending(whole.pixels());
    if (!cut.upright || (cut.count == 1 && cut.opaqueFrom == 1 && _pieces.back() == whole) ||
        !_worthCutting(cut, whole, wholeUnblended)) {
        _pieces.resize(cut.first);
        cut.count = 0;
    }
    if (cut.count == 0) cut.opaqueFrom = wholeUnblended ? 0 : 1;  // drawn whole, as its one piece
}

bool Occlusion::_worthCutting(const Cut& cut, const PixelRect& whole, bool wholeUnblended) const {
    const std::span<const PixelRect> pieces = std::span(_pieces).subspan(cut.first, cut.count);
    double cost = 0;
    for (size_t each = 0; each < pieces.size(); ++each)
        cost += _costs.rectangle(pieces[each].width, pieces[each].height, each < cut.opaqueFrom);
    return cost <= _costs.rectangle(whole.width, whole.height, !wholeUnblended);
}

}  // namespace platform
