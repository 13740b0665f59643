#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/frame_canvas.h"

namespace platform {

/// How much drawing a frame does, in pixels whose centres its drawings cover.
struct PixelCounts {
    double covered = 0;
    /// Of those, the ones that a later opaque drawing covers again, so that they do not show.
    double hidden = 0;
    /// Of the rest, the ones where the picture is transparent, so that they change nothing.
    double clear = 0;

    PixelCounts& operator+=(const PixelCounts& other) {
        covered += other.covered;
        hidden += other.hidden;
        clear += other.clear;
        return *this;
    }
};

/// A canvas that draws nothing and counts instead, pixel by pixel, what each drawing would cover, reading each
/// picture's own pixels. It is slow, and holds the pixels of every picture that it reads: it is for measuring.
/// A mask of some shape is taken to show its whole clip, and what is drawn in one as not opaque.
class PixelTally : public FrameCanvas {
public:
    explicit PixelTally(Size target);

    /// Of all that has been drawn so far.
    PixelCounts counts() const;

    void clear(Color color) override;
    using FrameCanvas::drawSheet;
    using FrameCanvas::fill;
    /// Leaves out what the GPU canvas leaves out.
    void fill(const DrawState& state, const Rect& area, Color color, const Crop& crop) override;
    void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint,
                   const Crop& crop) override;

private:
    /// What a drawing leaves at a pixel.
    enum class Ink { None, Clear, Partial, Opaque };

    template <class InkAt>
    void _cover(const Matrix& matrix, const Rect& area, std::span<const PixelRect> pieces, InkAt inkAt);
    void _land(size_t pixel, Ink ink);
    void _stamp(const Node&, const DrawState&, bool) override {}

    Size _target;
    /// For each pixel, the drawings since the last opaque one, and how many of those were clear.
    std::vector<uint16_t> _since;
    std::vector<uint16_t> _clearSince;
    double _covered = 0;
    double _hidden = 0;
    double _clear = 0;  ///< all, hidden or not
    double _clearHidden = 0;
};

}  // namespace platform
