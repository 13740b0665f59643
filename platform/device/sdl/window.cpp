/*
 * Opens an SDL window with an OpenGL ES 2 context, and turns SDL's events into calls on a
 * `WindowListener`. Both constructors set their hints first, because SDL reads them as it starts,
 * and then share `_open`. `poll` hands each event to `_report`, which passes mouse and window
 * events on to helpers of their own. Fingers and the mouse both arrive as `onFinger`, in pixels of
 * the drawable. `_closed` is set by a quit event and stays set, so every later `poll` answers
 * false.
 */
#include "platform/device/sdl/window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>

#include "platform/core/error.h"

namespace platform {
namespace {

// Cannot clash with a real finger, whose number is masked to 31 bits and so is never negative.
constexpr int MOUSE_FINGER = -1;
constexpr Size MIN_SIZE{160, 120};

TouchPhase phaseOf(Uint32 type) {
    if (type == SDL_FINGERDOWN || type == SDL_MOUSEBUTTONDOWN) return TouchPhase::Began;
    return type == SDL_FINGERUP || type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Moved;
}

void reportKey(const SDL_KeyboardEvent& key, WindowListener& listener) {
    // A held key counts as one press of back, while backspace and return below repeat as long as
    // they are held.
    if ((key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) && key.repeat == 0) listener.onBack();
    if (key.keysym.sym == SDLK_BACKSPACE) listener.onText("\b");
    if (key.keysym.sym == SDLK_RETURN) listener.onText("\n");
}

/// Asks that the window's buffer keep what was drawn in it once it is presented, and answers whether it will.
bool keepBufferOnSwap() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // The surface may refuse this, so the answer comes from asking it afterwards. Both calls need
    // a current context, which `renewContext` has just made.
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

bool showMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

Window::Window() {
    // The override priority keeps an environment variable from choosing another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch the interrupt and terminate signals and turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _open(MIN_SIZE, SDL_WINDOW_HIDDEN);
}

Window::Window(Size size, bool fullScreen) {
    // Left to itself, SDL would settle for a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
    // With GLX, which SDL may choose on X, there would be no EGL surface for `keepBufferOnSwap` to
    // ask.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL can invent mouse events from touches, and touches from the mouse. With both off, one
    // touch is not reported a second time as `MOUSE_FINGER`.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front is delivered as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _open(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(_window, MIN_SIZE.width, MIN_SIZE.height);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin text input by itself when video starts; here it waits for
    // `setKeyboardOpen(true)`.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

// SDL takes a request for full screen as granted, which an X server without a window manager never does: the window
// keeps its size while SDL believes that it fills the display. So on X the size is asked of the server itself.
Size Window::pixelSize() const {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system;
    // SDL reads the version to learn the layout of the struct, and fails if it is not filled in.
    SDL_VERSION(&system.version);
    XWindowAttributes window;
    if (SDL_GetWindowWMInfo(_window, &system) && system.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &window)) {
        return {window.width, window.height};  // X has no scaling of its own: these are pixels
    }
#endif
    return _drawableSize();
}

Size Window::_drawableSize() const {
    Size size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

void Window::setIcon(const Picture& icon) {
    // SDL wants writable pixels and does not copy them into the surface, so this copy must outlive
    // it. The window keeps its own icon, and the surface can be freed at once.
    auto pixels = icon.rgba;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * Picture::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::present() { SDL_GL_SwapWindow(_window); }

void Window::renewContext() {
    if (_context) SDL_GL_DeleteContext(_context);
    // Also makes the new context current. On failure `_context` is null, so a later call does not
    // delete the old one twice.
    _context = SDL_GL_CreateContext(_window);
    if (!_context) throw Error("cannot start OpenGL ES 2: {}", SDL_GetError());
    _keepsPicture = keepBufferOnSwap();
}

bool Window::poll(WindowListener& listener, double seconds) {
    SDL_Event event;
    // Rounded up, so that a wait of 0.0004 seconds becomes 1 millisecond and not a busy loop of
    // zero waits. A negative time is raised to 0 below, since SDL takes -1 as waiting without end.
    const int milliseconds = static_cast<int>(std::ceil(seconds * 1000));
    for (bool any = SDL_WaitEventTimeout(&event, std::max(milliseconds, 0)); any; any = SDL_PollEvent(&event))
        _report(event, listener);
    return !_closed;
}

void Window::enterFullScreen() { SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP); }

void Window::setKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::setKeyboardOpen(bool open) { open ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::string Window::clipboard() const {
    // The text is SDL's to free: it is copied into the returned string before the temporary
    // pointer releases it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void Window::setClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::_open(Size size, unsigned flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display to open a window on: {}", SDL_GetError());
    // These attributes must be set before the window is created, as its pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    _window = SDL_CreateWindow("Tobbler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               flags | SDL_WINDOW_OPENGL);
    if (!_window) throw Error("cannot open a window: {}", SDL_GetError());
    // Remembered now, so that the first window event reports a resize only if the size has really
    // changed.
    _size = pixelSize();
    renewContext();
}

void Window::_report(const SDL_Event& event, WindowListener& listener) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Size size = _drawableSize();  // SDL gives a finger's place as a share of the window it believes in
            const Point pixel{double{event.tfinger.x} * size.width, double{event.tfinger.y} * size.height};
            // SDL's finger numbers have 64 bits; the low 31 are kept, which fit an `int`.
            listener.onFinger(static_cast<int>(event.tfinger.fingerId & INT32_MAX), phaseOf(event.type), pixel);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: _reportMouse(event, listener); break;
        case SDL_MOUSEWHEEL: listener.onWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: reportKey(event.key, listener); break;
        case SDL_TEXTINPUT: listener.onText(event.text.text); break;
        case SDL_WINDOWEVENT: _reportWindow(event, listener); break;
        case SDL_APP_WILLENTERBACKGROUND: listener.onActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: listener.onActive(true); break;
        case SDL_RENDER_DEVICE_RESET: listener.onContextLost(); break;
        // The events still queued are reported before `poll` returns false.
        case SDL_QUIT: _closed = true; break;
        default: break;
    }
}

void Window::_reportMouse(const SDL_Event& event, WindowListener& listener) const {
    const bool moved = event.type == SDL_MOUSEMOTION;
    if (!moved && event.button.button != SDL_BUTTON_LEFT) return;
    int width = 1;
    SDL_GetWindowSize(_window, &width, nullptr);
    const Point at =
        moved ? Point{1.0 * event.motion.x, 1.0 * event.motion.y} : Point{1.0 * event.button.x, 1.0 * event.button.y};
    // Mouse places come in window units, which differ from pixels on a scaled display: in a window
    // 800 wide with 1600 pixels, x = 100 becomes 200. The ratio of the widths serves both axes.
    listener.onFinger(MOUSE_FINGER, phaseOf(event.type), at * _drawableSize().width / width);
}

void Window::_reportWindow(const SDL_Event& event, WindowListener& listener) {
    // At every event of the window its size is asked again, rather than taken from what SDL reports.
    if (const Size size = pixelSize(); size != _size) listener.onResize(_size = size);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED: listener.onExposed(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing focus and being minimised can both happen, so a listener may be told the same
        // state twice in a row.
        case SDL_WINDOWEVENT_MINIMIZED: listener.onActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: listener.onActive(true); break;
        default: break;
    }
}

}  // namespace platform
