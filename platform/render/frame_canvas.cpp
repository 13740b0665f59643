/*
 * Works out which pixels a drawing may or surely does cover, and keeps the stack of clips and
 * masks. `mayCover` errs outwards and `surelyCovers` inwards by the one slack that
 * `setSubpixelBits` sets for all canvases. Each push narrows the area visible before it, and
 * subclasses follow along through the `_clip...` hooks and `_stamp`.
 */
#include "platform/render/frame_canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/display/quad.h"
#include "platform/display/texture.h"

namespace platform {
namespace {

/// How near a pixel's centre the line from `from` to `to` passes, at the closest, measured across the rows or columns
/// that it runs along.
double nearestCentre(Point from, Point to) {
    // Stepping along the longer axis keeps the slope between -1 and 1 and meets each row or column
    // once.
    const bool down = std::abs(to.y - from.y) >= std::abs(to.x - from.x);
    const auto along = [down](Point p) { return down ? p.y : p.x; };
    const auto across = [down](Point p) { return down ? p.x : p.y; };
    if (along(to) < along(from)) std::swap(from, to);
    const double slope = (across(to) - across(from)) / (along(to) - along(from));
    double nearest = 0.5;
    for (double centre = std::ceil(along(from) - 0.5) + 0.5; centre <= along(to); ++centre) {
        // Taking off 0.5 puts the centres on whole numbers, so rounding finds the nearest.
        const double at = across(from) + (centre - along(from)) * slope - 0.5;
        nearest = std::min(nearest, std::abs(at - std::round(at)));
    }
    return nearest;
}

}  // namespace

void FrameCanvas::setSubpixelBits(int bits) {
    // Rounded to the nearest place, an edge moves by half a place at most; the slack allows twice that, and never less
    // than it has always been. The rules ask for 4 bits at least.
    constexpr int FEWEST_BITS = 4;
    // 5 bits give 1/32; from 6 bits on, 1/64 decides.
    _edgeSlack = std::max(1.0 / 64, std::ldexp(1.0, -std::max(bits, FEWEST_BITS)));
}

// From 2.5 the first is pixel 2, from 2.6 it is 3; up to 5.5 the end is 6, up to 5.4 it is 5.
int FrameCanvas::firstCentreFrom(double x) { return static_cast<int>(std::ceil(x - 0.5)); }
int FrameCanvas::centresEndAt(double x) { return static_cast<int>(std::floor(x - 0.5)) + 1; }

PixelRect FrameCanvas::mayCover(const Matrix& matrix, const Rect& area, const PixelRect& clip) {
    // Edges move in by half a pixel less the slack, then out to whole pixels. With a slack of
    // 1/64, a left edge at 2.51 moves to about 2.99 and still takes in pixel 2.
    const double toCentre = 0.5 - edgeSlack();
    return PixelRect::within(
        matrix.apply(area).inflated(-toCentre, -toCentre).enclosingPixels().intersection(clip.rect()));
}

PixelRect FrameCanvas::surelyCovers(const Rect& bounds) {
    const double slack = edgeSlack();
    const int left = firstCentreFrom(bounds.left() + slack);
    const int top = firstCentreFrom(bounds.top() + slack);
    // A drawing from 2.6 to 3.4 holds no centre: both ends come to 3, and the width to 0.
    return {left, top, centresEndAt(bounds.right() - slack) - left, centresEndAt(bounds.bottom() - slack) - top};
}

FrameCanvas::Split FrameCanvas::split(const Matrix& matrix, const Rect& area) {
    const double rising =
        nearestCentre(matrix.apply(Point{area.right(), area.top()}), matrix.apply(Point{area.left(), area.bottom()}));
    const double falling =
        nearestCentre(matrix.apply(area.topLeft()), matrix.apply(Point{area.right(), area.bottom()}));
    return {.falling = falling > rising, .nearCentre = std::max(falling, rising) < NEAR_CENTRE};
}

bool FrameCanvas::minified(const Matrix& matrix, const Rect& area, const Sheet& sheet, const Rect& source) {
    // A scale of 0.4 at a detail of 0.5 is 0.8 of the held pixels, so it is not minified.
    const double scale = (matrix * Matrix::scaling(area.width / source.width, area.height / source.height)).maxScale() /
                         sheet.detail();  // to the texture's own pixels
    return scale < MINIFIED_BELOW;
}

void FrameCanvas::pushClip(const Rect& area) { _push(area); }

void FrameCanvas::popClip() {
    _clipChanging();
    _pop();
}

void FrameCanvas::_push(const Rect& area) {
    // Called while the old clip is still on the stack, so that a subclass can finish what belongs
    // to it.
    _clipChanging();
    _clips.push_back({area.rounded().intersection(visibleArea())});
    _clipPushed();
}

void FrameCanvas::pushMask(const Node& mask, const DrawState& state) {
    const Rect bounds = state.matrix.apply(mask.localBounds());
    // `typeid` matches `Quad` itself and no class derived from it, which might draw another shape.
    const bool clipOnly = typeid(mask) == typeid(Quad) && upright(state.matrix);
    _push(clipOnly ? bounds : bounds.inflated(1, 1));
    if (clipOnly || _inShape) return;

    // A bare pointer: the mask has to live until `popMask` stamps it off.
    _clips.back().shape = &mask;
    _clips.back().state = state;
    ++_shapes;
    _inShape = true;
    _stamp(mask, state, true);
    _inShape = false;
}

void FrameCanvas::popMask() {
    _clipChanging();
    // A copy, since stamping may push clips of its own and so move the vector's storage. The entry
    // stays on the stack meanwhile, so the shape comes off within the same clip that it went on
    // in.
    const Clip clip = _clips.back();
    if (clip.shape) {
        _inShape = true;
        _stamp(*clip.shape, clip.state, false);
        _inShape = false;
        --_shapes;
    }
    _pop();
}

void FrameCanvas::_pop() {
    _clips.pop_back();
    _clipPopped();
}

}  // namespace platform
