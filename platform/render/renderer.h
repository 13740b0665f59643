#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/singletons.h"
#include "platform/display/bitmap.h"
#include "platform/render/frame_record.h"
#include "platform/render/gpu_costs.h"
#include "platform/render/pixel_tally.h"

namespace platform {

class GlCanvas;
class Occlusion;
class StatsDisplay;

/// Draws the three layers, and draws into bitmaps. The GPU is not started before something needs it.
///
/// A frame costs what changed: each one is first recorded, and only the pixels in which the record differs from the
/// last frame's are drawn again, over the last frame's picture, from the record. A frame in which nothing changed draws
/// nothing, and what a later opaque drawing covers is not drawn.
class Renderer : public Object, public SheetDrawing {
public:
    static Renderer& inst() { return singleton<Renderer>(); }
    Renderer();
    ~Renderer() override;

    /// Brings `target` up to date with everything, with bars where the stage is not.
    void drawFrame(Bitmap& target);
    /// The same for a window of that size. Answers whether its picture has changed, and wants presenting.
    bool drawFrame(Size window);
    /// Of the last frame.
    int drawCalls() const { return _drawCalls; }
    /// Of the last frame, the share of the target's pixels that it drew, from 0 to 1.
    double drawnShare() const { return _drawnShare; }
    /// Waits until the GPU has done all that it was asked.
    void finish();
    /// Starts afresh in a new context. Every picture comes back as it is next drawn.
    void restoreContext();

    /// The next frame draws everything, whether or not it changed.
    void redrawWhole() {
        _shownVersion = 0;
        _windowKept = false;
    }
    /// The window has lost its picture: the next frame presents it again, even if nothing changed.
    void showAgain() { _presentAgain = true; }
    /// Whether a frame may draw only what changed. Off, every frame draws everything.
    void setPartialDrawing(bool on) { _partial = on; }
    /// How frames are drawn.
    enum class Way {
        /// Each pixel about once: what a later opaque drawing covers is left out, and so is what a picture holds
        /// nothing in, and each pixel finds where it reads a picture from its own position. What pays on a software
        /// driver.
        Once,
        /// Every drawing whole, each pixel reading its picture just as it does drawn once: what that has to equal.
        Whole,
        /// Every drawing whole, with texture coordinates at its corners: what a GPU takes best.
        Plainly,
    };
    void setWay(Way way);
    /// The driver's name for what draws, and whether that is a software rasterizer, on which drawing each pixel about
    /// once pays; on a GPU, drawing plainly does.
    const std::string& driver() const;
    bool drivenInSoftware() const;
    /// Whether each frame counts, pixel by pixel, what it would draw whole, in the plain way and drawn once over. It is
    /// slow, and holds the pixels of every picture drawn: it is for measuring.
    void setCountingPixels(bool on) { _counting = on; }
    /// Of the last frame counted, in shares of the target's pixels.
    const PixelCounts& plainCounts() const { return _plainCounts; }
    const PixelCounts& onceCounts() const { return _onceCounts; }
    /// Whether each frame that was drawn in part, not at all, or once over, is compared with the same frame drawn whole
    /// in the plain way. One that differs by more than a level in any channel is logged as an error.
    void setCheckingFrames(bool on) { _checking = on; }
    /// How many frames have been compared so far.
    int checkedFrames() const { return _checkedFrames; }

    /// Gives the GPU its copy of a picture now rather than at its first draw, so that a picture that can be decoded
    /// again leaves memory at once.
    void upload(Sheet& sheet);
    /// Frees the GPU's copy of a picture that will not be drawn for a while, if it can be decoded again.
    void letGo(Sheet& sheet);

    // For `Bitmap`.
    void drawInto(const std::shared_ptr<Sheet>& sheet, const Node& node, const Matrix& matrix) override;
    void readBack(Sheet& sheet) override;

private:
    void _drawLayers(FrameCanvas& canvas);
    void _drawStage(FrameCanvas& canvas, const Matrix& toPixels);
    /// Draws what changed into `target`, which holds the last frame if its version is still the one left then, or
    /// into the window when it is null.
    void _update(const std::shared_ptr<Sheet>& target, Size size);
    void _check(const std::shared_ptr<Sheet>& target, size_t rectangles);
    void _count(const Occlusion& occlusion, Size size);
    void _freezeStage();
    void _startCanvas();

    std::unique_ptr<GlCanvas> _canvas;
    std::optional<Bitmap> _frozenStage;
    std::shared_ptr<StatsDisplay> _stats;
    int _drawCalls = 0;
    double _drawnShare = 0;

    bool _partial = true;
    Way _way = Way::Once;
    GpuCosts _costs{1};  ///< of the driver, for cutting drawings
    bool _counting = false;
    PixelCounts _plainCounts;
    PixelCounts _onceCounts;
    FrameRecord _shown;           ///< of the last frame drawn
    uint64_t _shownVersion = 0;   ///< of the sheet that holds it, just after it was drawn
    bool _windowKept = false;     ///< whether the window holds the last frame
    std::optional<Bitmap> _kept;  ///< the window's picture, where the window itself does not keep it
    bool _presentAgain = false;

    bool _checking = false;
    std::optional<Bitmap> _wholeFrame;
    int _checkedFrames = 0;
};

}  // namespace platform
