#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/canvas.h"

namespace platform {

/// A canvas that draws nothing, and remembers instead what each drawing would do to the pixels: a fingerprint of all
/// that decides them (the picture and its version, the corners, the colours, the clip and the mask) and the pixels that
/// it may touch. Two frames that leave the same fingerprints in the same order draw the same picture, so comparing the
/// record of one frame with the last tells which pixels have to be drawn again.
///
/// It clips and culls exactly as the GPU canvas does, so that both see the same drawings.
class FrameRecord : public Canvas {
public:
    /// Of a target of that many pixels.
    explicit FrameRecord(Size target = {});

    Size target() const { return _target; }
    /// How many drawings it holds.
    int size() const { return static_cast<int>(_marks.size()); }

    /// What the GPU canvas's `clear` and `pushClip` would do.
    void clear(Color color);
    void pushClip(const Rect& area);

    Rect visibleArea() const override { return _clips.back().area; }
    void fill(const DrawState& state, const Rect& area, Color color) override;
    void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint) override;
    void pushMask(const Node& mask, const DrawState& state) override;
    void popMask() override;

    /// A few rectangles of whole pixels outside which this frame draws just what `before` drew: none when the two
    /// frames are the same, and the whole target when its size has changed. They may overlap.
    std::vector<Rect> changedSince(const FrameRecord& before) const;

private:
    struct Mark {
        uint64_t fingerprint;
        Rect pixels;  ///< whole, and within the target
        bool operator==(const Mark& other) const { return fingerprint == other.fingerprint; }
    };
    struct Clip {
        Rect area;             ///< whole pixels
        uint64_t fingerprint;  ///< of the area and of every mask that it stands for, with those around it
    };

    void _mark(uint64_t fingerprint, const Rect& area);

    Size _target;
    std::vector<Mark> _marks;
    std::vector<Clip> _clips;
    /// While a mask is stamped its drawings go into the mask's fingerprint, and show nothing themselves.
    int _stamping = 0;
    uint64_t _stamp = 0;
};

}  // namespace platform
