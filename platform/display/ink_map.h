#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/picture.h"

namespace platform {

/// Where a picture is opaque and where it holds nothing, by cells of `CELL` pixels square, so that the renderer can
/// leave out what a later picture covers and what would draw nothing.
class InkMap {
public:
    static constexpr int CELL = 4;

    explicit InkMap(const Picture& picture);

    /// Of the picture, in pixels.
    int width() const { return _width; }
    int height() const { return _height; }

    /// Whether every pixel of the picture that meets `pixels`, given in its own pixels, is opaque. Beyond its edges the
    /// picture goes on as its edge, as the GPU reads it.
    bool opaque(const Rect& pixels) const { return _all(_opaque, pixels); }
    /// Whether every pixel that meets `pixels` is transparent and black.
    bool clear(const Rect& pixels) const { return _all(_clear, pixels); }

    /// A run of cells, both ends included.
    struct Cells {
        int first, last;
    };
    /// Of cells across and down.
    int across() const { return _across; }
    int down() const { return _down; }
    /// The cells that meet the picture's pixels from `low` to `high`, across or down; beyond its edges, the edge cells.
    Cells columnsMeeting(double low, double high) const { return _meeting(low, high, _width); }
    Cells rowsMeeting(double low, double high) const { return _meeting(low, high, _height); }
    /// Whether all the cells in those columns and rows are opaque, or none of them clear.
    bool allOpaque(Cells columns, Cells rows) const { return _all(_opaque, columns, rows); }
    bool noneClear(Cells columns, Cells rows) const { return _none(_clear, columns, rows); }
    /// Into `runs`, from left to right, the runs of columns within `columns` that are opaque in every row of `rows`,
    /// or that are not clear in some row of them. `scratch` is for the work.
    void opaqueRuns(Cells rows, Cells columns, std::vector<Cells>& runs, std::vector<Cells>& scratch) const;
    void inkedRuns(Cells rows, Cells columns, std::vector<Cells>& runs, std::vector<Cells>& scratch) const;

private:
    static Cells _meeting(double low, double high, int pixels) {
        // Clamped first, so that a cast rounds down.
        const auto first = static_cast<int>(std::clamp(low, 0.0, pixels - 1.0));
        const double end = std::clamp(high, 1.0, static_cast<double>(pixels));
        const auto whole = static_cast<int>(end);
        const int last = std::max(whole == end ? whole - 1 : whole, first);
        return {first / CELL, last / CELL};
    }
    /// Of the cells that meet `pixels`, or lie in those columns and rows, whether `sums` counts all, or none. The sums
    /// wrap at 16 bits, so a question of more cells than that is asked of a few rows at a time.
    bool _all(const std::vector<uint16_t>& sums, const Rect& pixels) const;
    bool _all(const std::vector<uint16_t>& sums, Cells columns, Cells rows) const;
    bool _none(const std::vector<uint16_t>& sums, Cells columns, Cells rows) const;
    uint16_t _count(const std::vector<uint16_t>& sums, Cells columns, Cells rows) const;

    std::span<const Cells> _row(const std::vector<Cells>& runs, const std::vector<uint32_t>& starts, int row) const {
        return std::span(runs).subspan(starts[row], starts[row + 1] - starts[row]);
    }

    int _width = 0;
    int _height = 0;
    int _across = 0;  ///< cells
    int _down = 0;
    /// For each corner of the cells, how many of the cells above and to its left are opaque, or clear.
    std::vector<uint16_t> _opaque;
    std::vector<uint16_t> _clear;
    /// Of each row of cells, the runs of opaque cells and of cells that are not clear, from left to right.
    std::vector<Cells> _opaqueRuns;
    std::vector<uint32_t> _opaqueStarts;
    std::vector<Cells> _inkedRuns;
    std::vector<uint32_t> _inkedStarts;
};

}  // namespace platform
