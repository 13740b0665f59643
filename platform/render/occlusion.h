#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/ink_map.h"
#include "platform/render/frame_record.h"

namespace platform {

/// Which pixels of a frame's drawings can still change the picture, so that each pixel is drawn about once. A drawing
/// need not be drawn where a later drawing covers it opaquely, nor where its own picture holds nothing, as far as the
/// pictures' ink maps can tell.
///
/// The drawings are taken from the last to the first. The target is divided into bands of rows, and each band keeps,
/// to the pixel, the runs across it that the drawings taken so far cover opaquely from its top row to its bottom one.
/// What a drawing leaves uncovered in each band, where its picture has ink, is cut into rectangles, and a rectangle
/// is joined with one above it that is alike.
class Occlusion {
public:
    /// The rows of a band.
    static constexpr int BAND = 16;
    /// The most pixels across that are drawn for nothing to save a piece.
    static constexpr int SLACK = 16;

    /// Of the drawings of a target of that size, where they meet the rectangles of whole pixels `within`; a drawing is
    /// taken to change nothing outside them.
    Occlusion(std::span<const Drawing> drawings, Size target, std::span<const Rect> within);

    /// Whether the fill or the sheet at `index` can change any pixel.
    bool shows(size_t index) const { return _cuts[index].shows; }
    /// The rectangles of whole pixels outside which the drawing at `index` changes nothing, when it is upright and
    /// worth cutting; none when it is to be drawn whole.
    std::span<const Rect> piecesOf(size_t index) const {
        const Cut& cut = _cuts[index];
        return std::span(_pieces).subspan(cut.first, cut.count);
    }

private:
    /// Whole pixels across, the right one not included.
    struct Run {
        int left, right;
        bool operator==(const Run&) const = default;
    };
    using Runs = std::vector<Run>;
    struct Cut {
        uint32_t first = 0;
        uint32_t count = 0;
        bool shows = false;
    };
    class Look;

    /// The pixels of a drawing that are gone through.
    Rect _gone(const Drawing& drawing) const;
    void _cut(const Drawing& drawing, size_t index);
    void _coverWhole(const Rect& clip);
    void _addPieces(int top, int bottom);
    /// Whether the piece at `index`, which ends where `run` begins, can take it in, down to `bottom`.
    bool _joins(uint32_t index, const Run& run, int bottom) const;
    /// Of sorted runs that do not overlap.
    void _takeAway(Runs& runs, const Runs& taken);
    void _add(Runs& runs, const Runs& added);

    Rect _within;  ///< around all that is gone through
    std::span<const Rect> _rectangles;
    int _height;
    std::vector<Runs> _covered;  ///< of each band
    std::vector<uint32_t> _firstIn;
    std::vector<Cut> _cuts;
    std::vector<Rect> _pieces;

    // Of the drawing being cut.
    Runs _shown;
    Runs _opaque;
    Runs _scratch;
    std::vector<InkMap::Cells> _cells;
    std::vector<InkMap::Cells> _cellScratch;
    size_t _cutFirst = 0;  ///< the first piece of the drawing being cut
    /// Its pieces that end at `_lastBottom`, from left to right.
    std::vector<uint32_t> _ending;
    std::vector<uint32_t> _stillEnding;
    int _lastBottom = -1;
};

}  // namespace platform
