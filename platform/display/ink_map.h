#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/picture.h"

namespace platform {

/// Where a picture is opaque and where it holds nothing, by cells of `CELL` pixels square, so that the renderer can
/// leave out what a later picture covers and what would draw nothing.
class InkMap {
public:
    static constexpr int CELL = 8;

    explicit InkMap(const Picture& picture);

    /// Of the picture, in pixels.
    int width() const { return _width; }
    int height() const { return _height; }

    /// Whether every pixel of the picture that meets `pixels`, given in its own pixels, is opaque. Beyond its edges the
    /// picture goes on as its edge, as the GPU reads it.
    bool opaque(const Rect& pixels) const { return _count(_opaque, pixels) == _cells(pixels); }
    /// Whether every pixel that meets `pixels` is transparent and black.
    bool clear(const Rect& pixels) const { return _count(_clear, pixels) == _cells(pixels); }

private:
    struct Span {
        int first, last;  ///< of cells, both included
    };
    Span _columns(const Rect& pixels) const;
    Span _rows(const Rect& pixels) const;
    uint16_t _cells(const Rect& pixels) const;
    /// Of the cells that meet `pixels`, how many `sums` counts. The sums wrap, as no question asks of more cells than
    /// 16 bits can count.
    uint16_t _count(const std::vector<uint16_t>& sums, const Rect& pixels) const;

    int _width = 0;
    int _height = 0;
    int _across = 0;  ///< cells
    int _down = 0;
    /// For each corner of the cells, how many of the cells above and to its left are opaque, or clear.
    std::vector<uint16_t> _opaque;
    std::vector<uint16_t> _clear;
};

}  // namespace platform
