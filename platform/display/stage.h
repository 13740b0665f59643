#pragma once

#include "platform/core/singletons.h"
#include "platform/display/container.h"
#include "platform/display/touch_processor.h"

namespace platform {

/// The root of a display tree.
class Layer : public Container {
protected:
    bool _isLayer() const override { return true; }
};

/// The root of the GPU display tree, and the keeper of the two layers above it.
///
/// The stage and the clip layer share the same logical units, which are fitted into the viewport without distortion.
/// A node that is not touchable lets touches through; a stage that is not touchable takes none, and neither does a
/// stopped one.
class Stage : public Layer {
public:
    static Stage& inst() { return singleton<Stage>(); }
    Stage();
    ~Stage() override;

    /// The classic display list, above the stage. It is drawn, touched and played even while the stage is stopped.
    Container& clipLayer() { return *_clipLayer; }
    /// Above both, in the display's pixels. It takes no touches.
    Container& pixelLayer() { return *_pixelLayer; }

    /// The logical size.
    Size size() const { return _size; }
    void setSize(Size size) { _size = size; }
    /// The rectangle of the display, in pixels, that the stage may fill.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }
    /// From logical units to the display's pixels: as large as fits, and centred in the viewport. Where the width was
    /// rounded down to whole units, a sliver of the foot is cut off rather than a bare line left at the sides.
    Matrix toDisplay() const;
    double pixelsPerUnit() const { return toDisplay().a; }

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Frame rate, memory and draw calls in a corner.
    bool showsStats() const { return _showsStats; }
    void setShowsStats(bool shows) { _showsStats = shows; }

    /// While the stage is stopped, as it is at first, the animation clock stands still and the display keeps the
    /// stage's last picture, whatever happens to the tree.
    void start() { _started = true; }
    void stop();
    bool started() const { return _started; }
    /// Sent by `stop` while the tree is still as it should stay on the display.
    static constexpr EventType<> STOPPING{"stopping"};

    TouchProcessor& touchProcessor() { return *_touchProcessor; }
    void setTouchProcessor(std::shared_ptr<TouchProcessor> processor);
    /// Without it, a second finger is ignored while one is down.
    bool multitouch() const { return _multitouch; }
    void setMultitouch(bool on) { _multitouch = on; }

private:
    std::shared_ptr<Layer> _clipLayer = make<Layer>();
    std::shared_ptr<Layer> _pixelLayer = make<Layer>();
    std::shared_ptr<TouchProcessor> _touchProcessor;
    Size _size{1, 1};
    Rect _viewport{0, 0, 1, 1};
    Color _color = BLACK;
    bool _started = false;
    bool _showsStats = false;
    bool _multitouch = false;
};

inline Container& clipLayer() { return Stage::inst().clipLayer(); }

}  // namespace platform
