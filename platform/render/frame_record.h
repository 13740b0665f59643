#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/frame_canvas.h"

namespace platform {

class Occlusion;

/// One call that a frame made of its canvas, as a `FrameRecord` keeps it to draw it again.
struct Drawing {
    enum class Kind : uint8_t { Clear, Clip, Unclip, Mask, Unmask, Fill, Sheet };
    Kind kind;
    bool shaped = false;  ///< drawn within a mask of some shape
    DrawState state;
    Rect area;  ///< of a fill or a sheet, or the clip asked for
    Rect source;
    Color color = 0;  ///< of a clear or a fill, or a sheet's tint
    std::shared_ptr<Sheet>
        sheet;  ///< held, as a text may make a new picture and let the last go while the frame is drawn
    const Node* mask = nullptr;
    PixelRect clip;    ///< the pixels that could show when it was made
    PixelRect pixels;  ///< within the clip: of a fill or a sheet, those whose centres it may cover
};

/// A canvas that draws nothing, and remembers instead what each drawing would do to the pixels: a fingerprint of all
/// that decides them (the picture and its version, the corners, the colours, the clip and the mask) and the pixels that
/// it may touch. Two frames that leave the same fingerprints in the same order draw the same picture, so comparing the
/// record of one frame with the last tells which pixels have to be drawn again.
///
/// It can keep the drawings themselves too, to draw them again on another canvas as long as what they draw lives.
class FrameRecord : public FrameCanvas {
public:
    /// Of a target of that many pixels.
    explicit FrameRecord(Size target = {}, bool keepDrawings = false);

    void clear(Color color) override;
    void pushClip(const Rect& area) override;
    void popClip() override;
    using FrameCanvas::drawSheet;
    using FrameCanvas::fill;
    /// It keeps the drawing whole, whatever the crop.
    void fill(const DrawState& state, const Rect& area, Color color, const Crop& crop) override;
    void drawSheet(const DrawState& state, const Rect& area, Sheet& sheet, const Rect& source, Color tint,
                   const Crop& crop) override;
    void pushMask(const Node& mask, const DrawState& state) override;
    void popMask() override;

    /// A few rectangles of whole pixels outside which this frame draws just what `before` drew: none when the two
    /// frames are the same, and the whole target when its size has changed, or as soon as they are known to hold more
    /// than `atMost` pixels. They may overlap.
    std::vector<PixelRect> changedSince(const FrameRecord& before,
                                        double atMost = std::numeric_limits<double>::infinity()) const;

    /// The drawings kept, in order.
    std::span<const Drawing> drawings() const { return _drawings; }
    /// Makes the kept drawings again on `canvas`. With `occlusion`, it leaves out the drawings that can change no pixel
    /// and crops the others, so that the canvas may leave out the pixels that a later one covers.
    void replay(FrameCanvas& canvas, const Occlusion* occlusion = nullptr) const;
    /// Lets the kept drawings go, before what they draw may.
    void forgetDrawings() { _drawings = {}; }

private:
    struct Mark {
        uint64_t fingerprint;
        PixelRect pixels;  ///< within the target
        bool operator==(const Mark& other) const { return fingerprint == other.fingerprint; }
    };

    void _mark(uint64_t fingerprint, const PixelRect& pixels);
    void _keep(Drawing drawing);
    void _clipPushed() override;
    void _clipPopped() override { _clipFingerprints.pop_back(); }
    void _stamp(const Node& mask, const DrawState& state, bool adding) override;

    Size _target;
    std::vector<Mark> _marks;
    /// Of each clip, with every mask that it stands for and those around it.
    std::vector<uint64_t> _clipFingerprints;
    /// While a mask is stamped its drawings go into the mask's fingerprint, and show nothing themselves.
    uint64_t _stampFingerprint = 0;
    bool _keeping;
    std::vector<Drawing> _drawings;
};

}  // namespace platform
