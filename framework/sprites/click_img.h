#pragma once

#include "framework/prelude.h"
#include "platform/display/image.h"

namespace framework {

class IImage {
public:
    virtual ~IImage() = default;
    virtual void enableTouch(bool on) = 0;
};

/// An image that sends `EVT_PRESS`, and `EVT_RELEASE` when the finger lifts without having moved.
class ClickImg : public Image, public IImage {
public:
    explicit ClickImg(Texture texture) : Image(std::move(texture)) { setTouchable(false); }

    void enableTouch(bool on) override;

    bool draggable = false;
    bool bubbles = false;

private:
    void _onTouch(const Touch& touch);
    void _tell(EventType<> event) { bubbles ? bubble(event) : dispatch(event); }

    OneFinger _finger;
    bool _pressed = false;
};

}  // namespace framework
