#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/singletons.h"

namespace platform {

/// The machine that the game runs on, as the game sees it. `Runtime` keeps it up to date.
class Device : public EventDispatcher {
public:
    /// These two come strictly in turn, `DEACTIVATE` first.
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> RESIZE{"resize"};
    /// Sent at the first step, and again whenever a lost context has been made anew.
    static constexpr EventType<> CONTEXT_CREATED{"contextCreated"};
    /// The back key, or Escape.
    static constexpr EventType<> BACK_KEY{"backKey"};
    /// Typed text, with "\b" for a backspace and "\n" for the return key, while the keyboard is open.
    static constexpr EventType<std::string> TEXT_TYPED{"textTyped"};
    static constexpr EventType<> KEYBOARD_CLOSED{"keyboardClosed"};
    /// The mouse wheel, in notches; positive is away from the user.
    static constexpr EventType<double> WHEEL{"wheel"};

    static Device& inst() { return *Singletons::find<Device>(); }

    /// In pixels: the largest part of the window whose shape lies between 4:3 and 20:9.
    virtual Size displaySize() const = 0;
    /// Where that part lies in the window.
    virtual Rect displayArea() const = 0;
    virtual bool active() const = 0;
    virtual std::string osName() const = 0;

    virtual void setKeepAwake(bool awake) = 0;
    /// A run that was started in a window stays in one.
    virtual void enterFullScreen() = 0;
    virtual void setAutoOrientation(bool on) = 0;
    virtual void setKeyboardOpen(bool open) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

}  // namespace platform
