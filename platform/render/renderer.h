#pragma once

#include <memory>
#include <optional>

#include "platform/core/singletons.h"
#include "platform/display/bitmap.h"

namespace platform {

class GlCanvas;

/// Draws the three layers, and draws into bitmaps. The GPU is not started before something needs it.
class Renderer : public Object {
public:
    static Renderer& inst() { return singleton<Renderer>(); }
    Renderer();
    ~Renderer() override;

    /// Draws everything, with bars where the stage is not: into `target`, or into a window of that size.
    void drawFrame(Bitmap& target);
    void drawFrame(Size window);
    /// Of the last frame.
    int drawCalls() const { return _drawCalls; }
    /// Waits until the GPU has done all that it was asked.
    void finish();
    /// Starts afresh in a new context. Every picture comes back as it is next drawn.
    void restoreContext();

    /// Gives the GPU its copy of a picture now rather than at its first draw, so that a picture that can be decoded
    /// again leaves memory at once.
    void upload(Sheet& sheet);
    /// Frees the GPU's copy of a picture that will not be drawn for a while, if it can be decoded again.
    void letGo(Sheet& sheet);

    // For `Bitmap`.
    void drawInto(const std::shared_ptr<Sheet>& sheet, const Node& node, const Matrix& matrix);
    void readBack(Sheet& sheet);

private:
    void _drawLayers();
    void _drawStage(const Matrix& toPixels);
    void _freezeStage();

    std::unique_ptr<GlCanvas> _canvas;
    std::optional<Bitmap> _frozenStage;
    std::shared_ptr<Node> _stats;
    int _drawCalls = 0;
};

}  // namespace platform
