#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/frame_record.h"

namespace platform {

/// Which pixels of a frame's drawings can still change the picture. The target is divided into tiles; each tile knows
/// the last drawing that covers it whole and opaquely, as far as its picture's ink map can tell, and no drawing before
/// that one can change a pixel of the tile. A drawing that every tile of it leaves no part to, or where its picture
/// holds nothing, need not be drawn at all.
class Occlusion {
public:
    /// The side of a tile, in pixels.
    static constexpr int TILE = 16;
    /// Of a tile that no drawing covers.
    static constexpr uint32_t NONE = UINT32_MAX;

    /// A rectangle of whole pixels, all covered by the same drawing.
    struct Cover {
        Rect pixels;
        uint32_t drawing;
    };

    Occlusion(std::span<const Drawing> drawings, Size target);

    /// Whether the fill or the sheet at `index` can change any pixel.
    bool shows(size_t index) const { return _shows[index]; }
    /// The last drawing that covers the pixel, or `NONE`.
    uint32_t coverAt(int x, int y) const {
        return _covering[static_cast<size_t>(y / TILE) * _across + static_cast<size_t>(x / TILE)];
    }
    /// The tiles that some drawing covers where anything that is drawn lies beneath it, gathered into rectangles.
    const std::vector<Cover>& covers() const { return _covers; }

private:
    struct Tiles {
        int left, top, right, bottom;  ///< the last two not included
    };

    Tiles _tilesUnder(const Rect& pixels) const;
    Rect _tile(int column, int row) const;
    bool _showsAny(const Drawing& drawing, uint32_t index) const;
    void _cover(const Drawing& drawing, uint32_t index);
    void _keepUseful(std::span<const Drawing> drawings);
    void _gather();

    Size _target;
    int _across;
    int _down;
    std::vector<uint32_t> _covering;  ///< of each tile, the last drawing that covers it
    std::vector<bool> _shows;
    std::vector<Cover> _covers;
};

}  // namespace platform
