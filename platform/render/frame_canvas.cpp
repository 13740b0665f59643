#include "platform/render/frame_canvas.h"

#include <typeinfo>

#include "platform/display/quad.h"

namespace platform {

void FrameCanvas::pushClip(const Rect& area) { _push(area); }

void FrameCanvas::_push(const Rect& area) {
    _clipChanging();
    _clips.push_back({area.rounded().intersection(visibleArea())});
    _clipPushed();
}

void FrameCanvas::pushMask(const Node& mask, const DrawState& state) {
    const Rect bounds = state.matrix.apply(mask.localBounds());
    const bool upright = typeid(mask) == typeid(Quad) && state.matrix.b == 0 && state.matrix.c == 0;
    _push(upright ? bounds : bounds.inflated(1, 1));
    if (upright || _inShape) return;

    _clips.back().shape = &mask;
    _clips.back().state = state;
    ++_shapes;
    _inShape = true;
    _stamp(mask, state, true);
    _inShape = false;
}

void FrameCanvas::popMask() {
    _clipChanging();
    const Clip clip = _clips.back();
    if (clip.shape) {
        _inShape = true;
        _stamp(*clip.shape, clip.state, false);
        _inShape = false;
        --_shapes;
    }
    _clips.pop_back();
    _clipPopped();
}

}  // namespace platform
