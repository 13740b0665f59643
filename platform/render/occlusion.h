#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/ink_map.h"
#include "platform/render/frame_record.h"
#include "platform/render/gpu_costs.h"
#include "platform/render/runs.h"

namespace platform {

/// Which pixels of a frame's drawings can still change the picture, so that each pixel is drawn about once. A drawing
/// need not be drawn where a later drawing covers it opaquely, nor where its own picture holds nothing, as far as the
/// pictures' ink maps can tell.
///
/// The drawings are taken from the last to the first. The target is divided into the canvas's bands of rows, and each
/// band keeps, to the pixel, the runs across it that the drawings taken so far cover opaquely from its top row to its
/// bottom one. What a drawing leaves uncovered in each band, where its picture has ink, is cut into rectangles, and a
/// rectangle is joined with one above it that is alike. The bands are shared out in a few stretches, which the workers
/// go through at once; the pieces that meet where two stretches do are joined afterwards.
class Occlusion {
public:
    /// The most pixels across that are drawn for nothing to save a piece.
    static constexpr int SLACK = 16;
    /// The most stretches of bands that are gone through apart, each on whichever thread is free, and never more than
    /// the workers have threads.
    static constexpr int STRETCHES = 4;

    /// Of the drawings of a target of that size, where they meet the rectangles of whole pixels `within`; a drawing is
    /// taken to change nothing outside them. A drawing is cut only where its pieces cost less by `costs`.
    Occlusion(std::span<const Drawing> drawings, Size target, std::span<const PixelRect> within,
              const GpuCosts& costs = GpuCosts::here());
    ~Occlusion();

    /// Whether the clear, the fill or the sheet at `index` can change any pixel.
    bool shows(size_t index) const { return _cuts[index].shows; }
    /// The rectangles of whole pixels outside which the drawing at `index` changes nothing, when it is upright and
    /// worth cutting; none when it is to be drawn whole.
    std::span<const PixelRect> piecesOf(size_t index) const {
        const Cut& cut = _cuts[index];
        return std::span(_pieces).subspan(cut.first, cut.count);
    }
    /// Of those pieces, the first that is drawn without blending: on every pixel of it and of those after it, the
    /// drawing is opaque, or a later drawing covers it opaquely, and they are enough pixels to be worth a call of their
    /// own. A drawing that is to be drawn whole is its one piece.
    size_t opaqueFrom(size_t index) const { return _cuts[index].opaqueFrom; }

private:
    struct Cut {
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t opaqueFrom = 0;
        bool shows = false;
        bool upright = false;
        bool opaqueAll = false;  ///< a picture opaque wherever it is drawn
    };
    class Stretch;

    /// Where each stretch of the `bands` from `first` on ends, the last band not included.
    std::vector<int> _stretchEnds(std::span<const Drawing> drawings, int first, int bands) const;
    /// The pixels of a drawing that are gone through.
    PixelRect _gone(const Drawing& drawing) const;
    /// Puts together the pieces of the drawing at `index` that the stretches cut, joining those that meet where one
    /// stretch ends and the next begins as a stretch joins its own.
    void _gather(const Drawing& drawing, size_t index, std::span<const Stretch> stretches);
    /// Whether the pieces of `cut` cost the GPU less than drawing the `whole` of what is gone through, blended unless
    /// `wholeUnblended`.
    bool _worthCutting(const Cut& cut, const PixelRect& whole, bool wholeUnblended) const;

    GpuCosts _costs;
    PixelRect _within;  ///< around all that is gone through
    std::span<const PixelRect> _rectangles;
    int _height;
    std::vector<Cut> _cuts;
    std::vector<PixelRect> _pieces;
    std::vector<bool> _kept;    ///< of the pieces being gathered
    std::vector<bool> _opaque;  ///< of the pieces being gathered
    std::vector<PixelRect> _gathered;
};

}  // namespace platform
