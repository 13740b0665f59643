#pragma once

#include <functional>
#include <string>

#include "platform/core/picture.h"
#include "platform/display/touch.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// Whoever wants to know what happens to the window.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    /// `pixel` counts from the window's top left.
    virtual void onFinger(int finger, TouchPhase phase, Point pixel) = 0;
    virtual void onActive(bool active) = 0;
    virtual void onResize(Size pixels) = 0;
    /// The system has lost what the window showed, and wants it drawn again.
    virtual void onExposed() = 0;
    virtual void onBack() = 0;
    virtual void onText(const std::string& text) = 0;
    virtual void onWheel(double notches) = 0;
    virtual void onContextLost() = 0;
};

/// Tells the person at the display something that ends the program, in a box of its own, and waits until it is closed.
/// False when there is no display to show it on.
bool showMessageBox(const std::string& title, const std::string& message);

/// The system's window, and the OpenGL ES context that draws in it.
class Window {
public:
    /// No window that anybody sees, and no need of a display: just the context.
    Window();
    /// Throws an `Error` when there is no display.
    Window(Size size, bool fullScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size that the window really has.
    Size pixelSize() const;
    void setIcon(const Picture& icon);
    void present();
    /// Whether what was drawn stays in the window's buffer after it is presented, so that a frame can be drawn over
    /// the last one.
    bool keepsPicture() const { return _keepsPicture; }
    void renewContext();

    /// Reports all that has happened, waiting up to `seconds` for the first of it. False once the window has been
    /// closed.
    bool poll(WindowListener& listener, double seconds);

    void enterFullScreen();
    void setKeepAwake(bool awake);
    void setKeyboardOpen(bool open);
    std::string clipboard() const;
    void setClipboard(const std::string& text);

private:
    void _open(Size size, unsigned flags);
    void _report(const SDL_Event& event, WindowListener& listener);
    void _reportMouse(const SDL_Event& event, WindowListener& listener) const;
    void _reportWindow(const SDL_Event& event, WindowListener& listener);
    /// What SDL believes the window's size to be, in pixels.
    Size _drawableSize() const;

    SDL_Window* _window = nullptr;
    Size _size;  ///< as last reported
    void* _context = nullptr;
    bool _closed = false;
    bool _keepsPicture = false;
};

}  // namespace platform
