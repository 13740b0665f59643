#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/ink_map.h"
#include "platform/render/frame_record.h"
#include "platform/render/runs.h"

namespace platform {

/// What a drawing can change in a few rows of pixels, and what it covers opaquely there, looked up in its picture's
/// ink map. Where an upright drawing holds nothing is known to the cell of its ink map; a turned one is taken to change
/// every pixel that it lies over.
class InkLook {
public:
    /// Of `drawing` where it meets `pixels`. The cells are for the work.
    InkLook(const Drawing& drawing, const PixelRect& pixels, std::vector<InkMap::Cells>& cells,
            std::vector<InkMap::Cells>& scratch);

    bool upright() const { return _upright; }
    /// Whether it may cover pixels opaquely.
    bool opaque() const { return _opaque; }
    /// Whether every pixel that it may draw comes out opaque, upright or turned.
    bool opaqueAll() const { return _opaque && _opaqueAll; }

    /// Into `runs`, where an upright drawing is opaque on every pixel of the rows from `top` to `bottom` that it may
    /// draw: it changes none of the others.
    void opaqueWhereDrawn(int top, int bottom, Runs& runs) const;
    /// Into `runs`, where the drawing may change a pixel of the rows from `top` to `bottom`.
    void inked(int top, int bottom, Runs& runs) const;
    /// Into `runs`, where the drawing covers every pixel of the rows from `top` to `bottom` opaquely.
    void covers(int top, int bottom, Runs& runs) const;

private:
    /// From the display's pixels to those that the sheet's picture holds.
    void _mapPicture(const Drawing& drawing);
    /// Of an upright drawing, what every row shares.
    void _settleUpright(const Drawing& drawing, const PixelRect& pixels);
    /// The pixels within the clip whose centres lie inside a turned drawing, on every row from `high` to `low`.
    Run _turnedInside(double high, double low) const;
    /// Into `runs`, the pixels of `within` on the rows from `top` to `bottom` of an upright picture that read only
    /// opaque cells of the `columns`, with all that filtering reads around them.
    void _opaqueRuns(int top, int bottom, Run within, InkMap::Cells columns, Runs& runs) const;
    /// Into `runs`, the parts of `inside` that a turned picture covers opaquely in the rows from `top` to `bottom`:
    /// the whole run where it does, or else each half, down to the finest.
    void _opaqueWithin(Run inside, int top, int bottom, Runs& runs) const;
    /// Takes out of `runs` the pixels along the diagonal of a turned drawing that passes near a pixel's centre, in the
    /// rows from `top` to `bottom`: see `FrameCanvas::Split`.
    void _leaveDiagonal(int top, int bottom, Runs& runs) const;
    /// The cells that the centres of the pixels of an upright drawing read, with their neighbours.
    InkMap::Cells _rows(int top, int bottom) const;
    InkMap::Cells _columns(Run run) const;
    /// Of the picture's columns from `low` to `high`, where they lie across the display, from left to right, kept
    /// near `left` and `right` so that they make whole numbers.
    std::pair<double, double> _toDisplay(double low, double high, Run within) const;
    /// Hands `take` the ends of each run of cells found, in the picture's pixels; a run at an edge goes on beyond it,
    /// as the GPU reads the picture. The runs that it puts into `runs` end up from left to right.
    template <class Take>
    void _runs(Take take, Runs& runs) const;

    const Matrix& _matrix;
    const PixelRect& _clip;
    Run _pixels;  ///< across, of those whose centres it may cover
    std::vector<InkMap::Cells>& _cells;
    std::vector<InkMap::Cells>& _scratch;
    bool _upright = false;
    bool _opaque = false;
    bool _opaqueAll = false;
    std::array<Point, 4> _corners;                     ///< of where it surely covers centres, in the display's pixels
    std::optional<std::pair<Point, Point>> _diagonal;  ///< of a turned drawing, where it passes near a pixel's centre
    mutable Runs _along;
    mutable Runs _spare;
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

}  // namespace platform
