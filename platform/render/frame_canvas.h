#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/canvas.h"

namespace platform {

/// What a drawing need change, when it is known to change no pixel outside `pieces`, rectangles of whole pixels. Any
/// canvas may draw more of it. From `opaqueFrom` on, the pieces are drawn without blending: they need nothing of what
/// lies beneath them. With no pieces, the drawing is drawn whole, as its one piece.
struct Crop {
    std::span<const PixelRect> pieces;
    size_t opaqueFrom = SIZE_MAX;
};

/// A canvas that a whole frame goes through, whether it is drawn or only recorded: besides what nodes do, the clear and
/// the clip. It holds the rules of what a drawing may cover, the clips and the masks, so that every such canvas sees
/// the same drawings.
class FrameCanvas : public Canvas {
public:
    // Which pixels a drawing covers: those whose centres lie inside it. An edge that lands within `edgeSlack()` of a
    // pixel's centre may still, after the GPU has rounded it, take the pixel in or leave it out, so a drawing may cover
    // the pixels whose centres lie within that much outside its edges, and surely covers those within that much inside.
    static double edgeSlack() { return _edgeSlack; }
    /// The GPU places corners to 1 / 2^`bits` of a pixel, as its driver says: the fewer, the farther an edge may move.
    static void setSubpixelBits(int bits);
    /// Whether a drawing through `matrix` has its edges along the rows and the columns.
    static bool upright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }
    /// The first pixel whose centre lies at `x` or beyond, and the first beyond the last whose centre lies at `x` or
    /// before.
    static int firstCentreFrom(double x);
    static int centresEndAt(double x);
    /// The whole pixels within `clip` whose centres a drawing of `area` through `matrix` may cover.
    static PixelRect mayCover(const Matrix& matrix, const Rect& area, const PixelRect& clip);
    /// Of an upright drawing that lies over `bounds` in the target's pixels, the whole pixels whose centres it surely
    /// covers; none when it is too thin.
    static PixelRect surelyCovers(const Rect& bounds);
    /// Of a turned drawing of `area`, in its own units, where it surely covers the centres of pixels: `perPixel` of its
    /// units make a pixel of the target, along the axis that shrinks most.
    static Rect surelyCoveredArea(const Rect& area, double perPixel) {
        return area.inflated(-edgeSlack() * perPixel, -edgeSlack() * perPixel);
    }

    /// A drawing is drawn as two triangles that meet along a diagonal, and a driver may cover a pixel whose centre lies
    /// a hair from it twice, or not at all (softpipe does, where the drawing is turned). So it is split along the
    /// diagonal that passes farther from the centres of pixels, and where even that one passes within `NEAR_CENTRE`
    /// of one, the drawing does not hide what lies beneath along it: a pixel there comes out the same drawn once as
    /// drawn whole.
    struct Split {
        bool falling = false;  ///< from the top left corner to the bottom right, or else from the top right
        bool nearCentre = false;
    };
    static constexpr double NEAR_CENTRE = 1.0 / 2048;
    static Split split(const Matrix& matrix, const Rect& area);

    /// Below this many pixels of the target to a pixel of the picture, a picture is drawn from smaller copies of
    /// itself, each pixel of which gathers many: plain filtering is smooth down to half size, and below that it skips
    /// pixels.
    static constexpr double MINIFIED_BELOW = 0.49;
    /// Whether the picture of `sheet` drawn from `source` over `area` through `matrix` is drawn from smaller copies.
    static bool minified(const Matrix& matrix, const Rect& area, const Sheet& sheet, const Rect& source);

    /// A drawing that is cut into pieces is cut in bands of this many rows, which a driver may draw as lines as wide.
    static constexpr int BAND = 16;

    /// Fills the visible area with an opaque colour.
    virtual void clear(Color color) = 0;
    /// Until the matching `popClip`, only the whole pixels nearest to `area` that are visible now can show.
    virtual void pushClip(const Rect& area);
    virtual void popClip();

    Rect visibleArea() const final { return _clips.empty() ? _target : _clips.back().area; }
    void fill(const DrawState& state, const Rect& area, Color color) final { fill(state, area, color, {}); }
    void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint) final {
        drawSheet(state, area, sheet, source, tint, {});
    }
    /// The same, cut to `crop`.
    virtual void fill(const DrawState& state, const Rect& area, Color color, const Crop& crop) = 0;
    virtual void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint,
                           const Crop& crop) = 0;
    /// A mask that is an upright quad is a clip. Any other is a clip around its bounds, inflated by a pixel for the
    /// edges that filtering softens, and its shape is stamped as well, unless it is itself part of a mask's shape.
    void pushMask(const Node& mask, const DrawState& state) override;
    void popMask() override;

protected:
    /// Of a target of those pixels, with nothing clipped.
    void _setTarget(const Rect& area) { _target = area; }
    const Rect& _targetArea() const { return _target; }
    /// Whether what is drawn now is the shape of a mask.
    bool _stamping() const { return _inShape; }
    /// Whether a mask of some shape limits what shows now.
    bool _shaped() const { return _shapes > 0; }

    /// Before the clip changes, either way.
    virtual void _clipChanging() {}
    virtual void _clipPushed() {}
    virtual void _clipPopped() {}
    /// Puts the shape of `mask`, drawn in `state`, on the target's mask, or takes it off.
    virtual void _stamp(const Node& mask, const DrawState& state, bool adding) = 0;

private:
    inline static double _edgeSlack = 1.0 / 64;
    struct Clip {
        Rect area;                    ///< whole pixels
        const Node* shape = nullptr;  ///< of a mask that the clip alone does not make
        DrawState state;
    };

    void _push(const Rect& area);
    void _pop();

    Rect _target;
    std::vector<Clip> _clips;
    bool _inShape = false;
    int _shapes = 0;
};

}  // namespace platform
