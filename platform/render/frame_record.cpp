#include "platform/render/frame_record.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <unordered_map>

#include "platform/display/node.h"
#include "platform/display/texture.h"
#include "platform/render/occlusion.h"

namespace platform {
namespace {

enum class Kind : uint64_t { Clear = 1, Fill, Sheet, Clip, Mask };

/// Folds numbers into 64 bits. Two different runs of numbers give the same result only by a chance of about one in
/// 2^64, which a frame's few thousand drawings never come near.
class Fingerprint {
public:
    explicit Fingerprint(uint64_t start) : _value(start) {}
    explicit Fingerprint(Kind kind) : _value(static_cast<uint64_t>(kind)) {}

    Fingerprint& operator<<(uint64_t number) {
        // The finaliser of SplitMix64: every bit of the input reaches every bit of the output.
        uint64_t mixed = _value ^ (number + 0x9E3779B97F4A7C15 + (_value << 6) + (_value >> 2));
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        _value = mixed ^ (mixed >> 31);
        return *this;
    }
    Fingerprint& operator<<(double number) { return *this << std::bit_cast<uint64_t>(number); }
    Fingerprint& operator<<(const Rect& rect) { return *this << rect.x << rect.y << rect.width << rect.height; }
    Fingerprint& operator<<(const Matrix& m) { return *this << m.a << m.b << m.c << m.d << m.tx << m.ty; }

    uint64_t value() const { return _value; }

private:
    uint64_t _value;
};

/// The fewest rectangles worth drawing apart: each more costs a walk through the trees and a draw call for each
/// picture.
constexpr size_t MOST_RECTANGLES = 6;
/// Two rectangles are drawn as one when that draws no more than this many pixels besides theirs.
constexpr double PIXELS_A_RECTANGLE_COSTS = 64 * 64;

double area(const PixelRect& rect) { return rect.pixels(); }

/// What drawing two rectangles as one costs, in pixels that neither holds.
double wasteOf(const PixelRect& one, const PixelRect& other) {
    return area(one.united(other)) - area(one) - area(other);
}

/// Puts `added` into the rectangles, joining it to one of them where that wastes little, and joining the two that waste
/// least while there are too many.
void gather(std::vector<PixelRect>& rectangles, const PixelRect& added) {
    for (PixelRect& each : rectangles) {
        if (wasteOf(each, added) <= PIXELS_A_RECTANGLE_COSTS) {
            each = each.united(added);
            return;
        }
    }
    rectangles.push_back(added);
    while (rectangles.size() > MOST_RECTANGLES) {
        std::pair<size_t, size_t> cheapest;
        double least = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < rectangles.size(); ++i) {
            for (size_t j = i + 1; j < rectangles.size(); ++j) {
                if (const double waste = wasteOf(rectangles[i], rectangles[j]); waste < least) {
                    least = waste;
                    cheapest = {i, j};
                }
            }
        }
        rectangles[cheapest.first] = rectangles[cheapest.first].united(rectangles[cheapest.second]);
        rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
}

/// Joins the rectangles that have grown into one another.
void settle(std::vector<PixelRect>& rectangles) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rectangles.size() && !joined; ++i) {
            for (size_t j = i + 1; j < rectangles.size() && !joined; ++j) {
                if (wasteOf(rectangles[i], rectangles[j]) > PIXELS_A_RECTANGLE_COSTS) continue;
                rectangles[i] = rectangles[i].united(rectangles[j]);
                rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
        }
    }
}

/// Marks, from both frames, that are the same drawing in the same order: the longest increasing run of those that
/// occur once in each frame. Any common run would do, and a longer one leaves less to draw.
std::vector<std::pair<size_t, size_t>> commonRun(std::span<const uint64_t> before, std::span<const uint64_t> after) {
    struct Seen {
        int before = 0;
        int after = 0;
        size_t at = 0;
    };
    std::unordered_map<uint64_t, Seen> seen;
    for (size_t i = 0; i < before.size(); ++i) {
        Seen& one = seen[before[i]];
        ++one.before;
        one.at = i;
    }
    std::vector<std::pair<size_t, size_t>> pairs;  // in the order of `after`
    for (const uint64_t fingerprint : after) ++seen[fingerprint].after;
    for (size_t i = 0; i < after.size(); ++i) {
        const Seen& one = seen[after[i]];
        if (one.before == 1 && one.after == 1) pairs.emplace_back(one.at, i);
    }

    // Patience sorting by the place in `before`, remembering each pile's predecessor.
    std::vector<size_t> tops;  // for each length of run, the pair that ends the best run of it
    std::vector<size_t> previous(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto pile = std::ranges::lower_bound(tops, pairs[i].first, {}, [&](size_t p) { return pairs[p].first; });
        previous[i] = pile == tops.begin() ? SIZE_MAX : *(pile - 1);
        if (pile == tops.end()) {
            tops.push_back(i);
        } else {
            *pile = i;
        }
    }
    std::vector<std::pair<size_t, size_t>> run;
    for (size_t i = tops.empty() ? SIZE_MAX : tops.back(); i != SIZE_MAX; i = previous[i]) run.push_back(pairs[i]);
    std::ranges::reverse(run);
    return run;
}

}  // namespace

FrameRecord::FrameRecord(Size target, bool keepDrawings) : _target(target), _keeping(keepDrawings) {
    const Rect whole = PixelRect::of(target).rect();
    _setTarget(whole);
    _clipFingerprints.push_back((Fingerprint(Kind::Clip) << whole).value());
}

void FrameRecord::clear(Color color) {
    _keep({.kind = Drawing::Kind::Clear, .color = color});
    _mark((Fingerprint(Kind::Clear) << uint64_t{color}).value(), PixelRect::within(visibleArea()));
}

void FrameRecord::pushClip(const Rect& area) {
    _keep({.kind = Drawing::Kind::Clip, .area = area});
    FrameCanvas::pushClip(area);
}

void FrameRecord::popClip() {
    _keep({.kind = Drawing::Kind::Unclip});
    FrameCanvas::popClip();
}

void FrameRecord::fill(const DrawState& state, const Rect& area, Color color, const Crop& /*crop*/) {
    const auto fingerprint = [&] {
        return (Fingerprint(Kind::Fill) << state.matrix << area << uint64_t{state.flatColor.value_or(color)}
                                        << state.alpha)
            .value();
    };
    if (_stamping()) {
        _stampFingerprint = (Fingerprint(_stampFingerprint) << fingerprint()).value();
        return;
    }
    const PixelRect pixels = mayCover(state.matrix, area, PixelRect::within(visibleArea()));
    // A drawing that holds no pixel's centre changes no pixel, wherever the GPU puts its edges: it need not be kept.
    if (pixels.empty()) return;
    _keep({.kind = Drawing::Kind::Fill, .state = state, .area = area, .color = color, .pixels = pixels});
    _mark(fingerprint(), pixels);
}

void FrameRecord::drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint,
                            const Crop& /*crop*/) {
    const auto fingerprint = [&] {
        return (Fingerprint(Kind::Sheet) << sheet.version() << state.matrix << area << source
                                         << uint64_t{state.flatColor.value_or(tint)}
                                         << uint64_t{state.flatColor.has_value()} << state.alpha)
            .value();
    };
    if (_stamping()) {
        _stampFingerprint = (Fingerprint(_stampFingerprint) << fingerprint()).value();
        return;
    }
    const PixelRect pixels = mayCover(state.matrix, area, PixelRect::within(visibleArea()));
    if (pixels.empty()) return;
    _keep({.kind = Drawing::Kind::Sheet,
           .state = state,
           .area = area,
           .source = source,
           .color = tint,
           .sheet = sheet.shared_from_this(),
           .pixels = pixels});
    _mark(fingerprint(), pixels);
}

void FrameRecord::pushMask(const Node& mask, const DrawState& state) {
    _keep({.kind = Drawing::Kind::Mask, .state = state, .mask = &mask});
    FrameCanvas::pushMask(mask, state);
}

void FrameRecord::popMask() {
    _keep({.kind = Drawing::Kind::Unmask});
    FrameCanvas::popMask();
}

void FrameRecord::_clipPushed() {
    _clipFingerprints.push_back((Fingerprint(_clipFingerprints.back()) << visibleArea()).value());
}

void FrameRecord::_stamp(const Node& mask, const DrawState& state, bool adding) {
    if (!adding) return;
    _stampFingerprint = static_cast<uint64_t>(Kind::Mask);
    mask.drawContent(*this, state);
    _clipFingerprints.back() = (Fingerprint(_clipFingerprints.back()) << _stampFingerprint).value();
}

void FrameRecord::_mark(uint64_t fingerprint, const PixelRect& pixels) {
    if (pixels.empty()) return;
    _marks.push_back({(Fingerprint(fingerprint) << _clipFingerprints.back()).value(), pixels});
}

void FrameRecord::_keep(Drawing drawing) {
    if (!_keeping || _stamping()) return;
    drawing.shaped = _shaped();
    drawing.clip = PixelRect::within(visibleArea());
    _drawings.push_back(std::move(drawing));
}

void FrameRecord::replay(FrameCanvas& canvas, const Occlusion* occlusion) const {
    for (size_t index = 0; index < _drawings.size(); ++index) {
        const Drawing& drawing = _drawings[index];
        switch (drawing.kind) {
            case Drawing::Kind::Clear:
                if (!occlusion || occlusion->shows(index)) canvas.clear(drawing.color);
                break;
            case Drawing::Kind::Clip: canvas.pushClip(drawing.area); break;
            case Drawing::Kind::Unclip: canvas.popClip(); break;
            case Drawing::Kind::Mask: canvas.pushMask(*drawing.mask, drawing.state); break;
            case Drawing::Kind::Unmask: canvas.popMask(); break;
            case Drawing::Kind::Fill:
            case Drawing::Kind::Sheet: {
                if (occlusion && !occlusion->shows(index)) break;
                const Crop crop = occlusion ? Crop{occlusion->piecesOf(index), occlusion->opaqueFrom(index)} : Crop{};
                if (drawing.kind == Drawing::Kind::Fill) {
                    canvas.fill(drawing.state, drawing.area, drawing.color, crop);
                } else {
                    canvas.drawSheet(drawing.state, drawing.area, *drawing.sheet, drawing.source, drawing.color, crop);
                }
                break;
            }
        }
    }
}

std::vector<PixelRect> FrameRecord::changedSince(const FrameRecord& before, double atMost) const {
    const PixelRect whole = PixelRect::of(_target);
    if (before._target != _target) return {whole};

    // What both frames begin and end with is the same; only the middles need matching.
    std::span<const Mark> old(before._marks);
    std::span<const Mark> now(_marks);
    while (!old.empty() && !now.empty() && old.front() == now.front()) {
        old = old.subspan(1);
        now = now.subspan(1);
    }
    while (!old.empty() && !now.empty() && old.back() == now.back()) {
        old = old.first(old.size() - 1);
        now = now.first(now.size() - 1);
    }
    if (old.empty() && now.empty()) return {};

    const auto fingerprints = [](std::span<const Mark> marks) {
        std::vector<uint64_t> all(marks.size());
        std::ranges::transform(marks, all.begin(), &Mark::fingerprint);
        return all;
    };
    std::vector<bool> oldKept(old.size());
    std::vector<bool> nowKept(now.size());
    for (const auto& [from, to] : commonRun(fingerprints(old), fingerprints(now))) {
        oldKept[from] = true;
        nowKept[to] = true;
    }

    // Outside the changed drawings each pixel meets the same drawings in the same order in both frames.
    std::vector<PixelRect> changed;
    for (const auto& [marks, kept] : {std::pair{old, &oldKept}, {now, &nowKept}}) {
        for (size_t i = 0; i < marks.size(); ++i) {
            if ((*kept)[i]) continue;
            gather(changed, marks[i].pixels);
            // A rectangle only grows, or joins another into one that holds both: once one holds more, so do all.
            if (std::ranges::any_of(changed, [atMost](const PixelRect& each) { return area(each) > atMost; }))
                return {whole};
        }
    }
    settle(changed);
    return changed;
}

}  // namespace platform
