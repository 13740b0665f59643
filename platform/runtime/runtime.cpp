/*
 * Sets up the singletons, advances the application in fixed steps, and carries input to the stage
 * and the device. With a window, `run` polls it, `Forwarder` turns its events into calls on
 * `Runtime`, and the steps that are due are followed by a single draw. Without one, the caller
 * drives `step` or `wait`, and drawing goes to a bitmap of the window's size. Both ways share the
 * `Machine`, whose window size, active flag and keyboard flag decide what is drawn and which input
 * gets through.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/audio/mixer.h"
#include "platform/core/background.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/device/memory.h"
#include "platform/device/sdl/window.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace platform {
namespace {

// The limits of width to height for the area drawn in. A window outside them keeps a margin on two
// sides.
constexpr double NARROWEST = 4.0 / 3;
constexpr double WIDEST = 20.0 / 9;
/// Presenting waits for the display; a step that is due this soon is taken now, or every so often a frame would get
/// two.
constexpr double STEP_SLACK = 0.002;
// How long a poll may wait while the application is inactive, when no step falls due.
constexpr double BACKGROUND_NAP_SECONDS = 0.25;
constexpr const char* ICON_FILE = "gfx/icon/icon@4x.png";

// The steady clock never jumps, so setting the system's time neither stalls the loop nor makes it
// race.
double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// The device as the window shows it, or a make-believe one when there is no window.
class Machine : public Device {
public:
    Machine(Window* window, const RuntimeOptions& options)
        : windowSize(window ? window->pixelSize() : options.size), _window(window), _fullScreen(options.fullScreen) {}

    // Cuts the window down to the permitted shapes. 3000x1000 is too wide and gives 2223x1000;
    // 1000x1000 is too narrow and gives 1000x750; 1366x768 stays whole.
    Size displaySize() const override {
        return {std::min(windowSize.width, static_cast<int>(std::ceil(windowSize.height * WIDEST))),
                std::min(windowSize.height, static_cast<int>(std::lround(windowSize.width / NARROWEST)))};
    }
    // Centres the display in the window on whole pixels. For 3000x1000 the spare 777 pixels put
    // the left edge at 388, and the odd pixel falls to the right.
    Rect displayArea() const override {
        const auto [width, height] = displaySize();
        return {std::floor((windowSize.width - width) / 2.0), std::floor((windowSize.height - height) / 2.0),
                1.0 * width, 1.0 * height};
    }
    bool active() const override { return isActive; }
    std::string osName() const override { return "Linux"; }

    void setKeepAwake(bool awake) override {
        if (_window) _window->setKeepAwake(awake);
    }
    void enterFullScreen() override {
        if (_window && _fullScreen) _window->enterFullScreen();
    }
    void setAutoOrientation(bool) override {}  // a desktop does not turn
    // The flag is kept even without a window, since typing and the back key depend on it.
    // `KEYBOARD_CLOSED` goes out only when an open keyboard closes, and by then the flag is
    // already false.
    void setKeyboardOpen(bool open) override {
        if (_window) _window->setKeyboardOpen(open);
        if (std::exchange(keyboardOpen, open) && !open) dispatch(KEYBOARD_CLOSED);
    }
    std::string clipboard() const override { return _window ? _window->clipboard() : _clipboard; }
    void setClipboard(const std::string& text) override {
        _clipboard = text;
        if (_window) _window->setClipboard(text);
    }

    Size windowSize;
    bool isActive = true;
    bool keyboardOpen = false;

private:
    Window* _window;
    bool _fullScreen;
    std::string _clipboard;
};

// Lives as long as `run` does. Besides passing events on, it remembers those that spoil the shown
// picture, so that the loop can renew it even when no step is due.
class Forwarder : public WindowListener {
public:
    explicit Forwarder(Runtime& runtime) : _runtime(runtime) {}

    void onFinger(int finger, TouchPhase phase, Point pixel) override {
        // The window reports pixels, while `Runtime::touch` takes logical positions, so the
        // stage's transform to the display is undone here.
        _runtime.touch(finger, phase, Stage::inst().toDisplay().inverted().apply(pixel));
    }
    void onActive(bool active) override {
        _runtime.setActive(active);
        _stale = true;
    }
    void onResize(Size pixels) override {
        _runtime.resize(pixels);
        _stale = true;
    }
    void onExposed() override { _stale = true; }
    void onBack() override { _runtime.pressBack(); }
    void onText(const std::string& text) override { _runtime.type(text); }
    void onWheel(double notches) override { _runtime.turnWheel(notches); }
    void onContextLost() override { _runtime.loseContext(); }

    /// Whether the window's picture has gone out of date, without a step, since this was last asked.
    bool takeStale() { return std::exchange(_stale, false); }

private:
    Runtime& _runtime;
    bool _stale = false;
};

}  // namespace

Size parseSize(const std::string& text) {
    constexpr int MIN_SIDE = 120;
    Size size;
    char extra = 0;
    // The trailing %c catches leftovers: "1366x768" yields 2 fields, but "1366x768p" yields 3 and
    // is refused. Five digits at most keep the numbers within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) == 2;
    if (!parsed || std::min(size.width, size.height) < MIN_SIDE ||
        std::max(size.width, size.height) > Bitmap::MAX_SIDE) {
        throw Error("'{}' is not a size: give WxH, each from {} to {}", text, MIN_SIDE, Bitmap::MAX_SIDE);
    }
    return size;
}

// A null pointer, as `getenv` gives for an unset variable, counts as empty, because a
// `string_view` must not be built from null.
std::optional<bool> parseDrawing(const char* text) {
    const std::string_view way = text ? text : "";
    if (way.empty()) return std::nullopt;
    if (way == "once" || way == "plainly") return way == "once";
    throw Error("{} is '{}': give once or plainly, or leave it unset", DRAWING_VARIABLE, way);
}

struct Runtime::State {
    /// Let go last, once nothing more can be written.
    std::optional<StorageLock> lock;
    // Declared before `frame`, so the bitmap is destroyed while the singletons, the renderer among
    // them, still exist.
    Singletons singletons;
    // This pointer and the next are borrowed: the singletons own both objects. A null window means
    // running without one.
    Window* window = nullptr;
    Machine* machine = nullptr;
    std::optional<Bitmap> frame;  ///< stands in for the window
    // While false, the next `step` dispatches `CONTEXT_CREATED`. `loseContext` clears it again.
    bool contextAnnounced = false;
    bool checkFrames = false;

    // The bitmap is kept between draws and replaced only when the window's size has changed.
    Bitmap& drawOffscreen() {
        const auto [width, height] = machine->windowSize;
        if (!frame || frame->width() != width || frame->height() != height) frame.emplace(width, height);
        Renderer::inst().drawFrame(*frame);
        return *frame;
    }
};

Runtime::Runtime(const RuntimeOptions& options) : _state(std::make_unique<State>()) {
    keepLargeBlocksApart();
    Singletons::create<Directories>(options.application, options.storage);
    // Before anything is read or written there: a second copy on the folder touches nothing in it.
    try {
        _state->lock.emplace(Directories::inst().storage);
    } catch (const FolderInUse&) {
        // A folder in use ends the start even when it is the user's own, whereas the handler below
        // lets that case go on without a lock.
        throw;
    } catch (const Error& error) {
        // A folder that the caller named must work. If the default one fails, the run continues
        // with `lock` empty.
        if (!options.storage.empty()) throw;
        log::error("{}; nothing is saved in this run", error.what());
    }
    if (options.seed) seedRandom(*options.seed);
    if (options.window) {
        _state->window = &Singletons::create<Window>(options.size, options.fullScreen);
        if (const Path icon = shippedAsset(ICON_FILE); isFile(icon))
            _state->window->setIcon(decodePng(readFile(icon), ICON_FILE));
        // Without a window no output is opened, yet `step` still advances the mixer's time.
        Mixer::inst().openOutput();
    }
    const auto machine = std::make_shared<Machine>(_state->window, options);
    _state->machine = machine.get();
    Singletons::install<Device>(machine);
    Stage::inst().setViewport(machine->displayArea());
    Stage::inst().setSize(machine->displaySize());
    Renderer& renderer = Renderer::inst();
    // The renderer draws the bitmaps, which lie beneath it. The entry only points at the renderer, which owns itself,
    // and goes before it.
    Singletons::install(std::shared_ptr<SheetDrawing>(std::shared_ptr<void>(), &renderer));
    // An explicit `drawOnce` wins over the driver, so false draws plainly on a software rasterizer
    // too.
    const bool software = renderer.drivenInSoftware();
    const bool once = options.drawOnce.value_or(software);
    renderer.setWay(once ? Renderer::Way::Once : Renderer::Way::Plainly);
    const char* why = options.drawOnce ? "as asked" : software ? "a software rasterizer" : "a GPU";
    log::info("Drawing {} on {}, {}", once ? "each pixel about once" : "plainly", renderer.driver(), why);
    if (options.checkFrames && !options.window) {
        _state->checkFrames = true;
        renderer.setCheckingFrames(true);
    }
}

// `_state`, and with it every singleton, is destroyed only after this body has run.
Runtime::~Runtime() {
    // The trees go first, while all that their nodes might use is still there.
    Stage& stage = Stage::inst();
    stage.removeChildren(true);
    stage.clipLayer().removeChildren(true);
    stage.pixelLayer().removeChildren(true);
}

void Runtime::run() {
    Forwarder forwarder(*this);
    draw();
    // `due` is the time of the next step. The poll may wait until just before it, and gets a
    // negative time when the step is overdue.
    for (double due = now(); _state->window->poll(
             forwarder, _state->machine->isActive ? due - STEP_SLACK - now() : BACKGROUND_NAP_SECONDS);) {
        const bool stale = forwarder.takeStale();
        // Asked for before any drawing, and also when no step is due yet. An active application
        // then renews the picture with its next step.
        if (stale) Renderer::inst().showAgain();
        if (!_state->machine->isActive) {
            if (stale) draw();  // the window may still be in sight
            continue;
        }
        // After a stall or a time in the background, `due` is moved up to at most
        // MAX_CATCH_UP_STEPS - 1 steps behind. The rest of the lost time is skipped rather than
        // replayed in a burst.
        due = std::max(due, now() - (MAX_CATCH_UP_STEPS - 1) * STEP_SECONDS);
        int steps = 0;
        // The limit is read once, so slow steps cannot keep extending their own loop. `due` grows
        // by exact steps instead of restarting from the clock, so late wake-ups do not add up to a
        // drift.
        for (const double limit = now() + STEP_SLACK; due <= limit; due += STEP_SECONDS, ++steps) step();
        if (steps > 0) draw();
    }
    // Closing the window counts as going inactive: touches are cancelled and listeners get
    // `DEACTIVATE`, unless they have already had it.
    setActive(false);
}

// The order matters to listeners: a new context is announced first, then finished background work
// is delivered, and only then do the clocks move. Sound and the frame clock run on while the stage
// is stopped; only the animation clock halts.
void Runtime::step() {
    if (!std::exchange(_state->contextAnnounced, true)) Device::inst().dispatch(Device::CONTEXT_CREATED);
    Background::inst().deliver(_state->window == nullptr);
    Mixer::inst().advanceTime(STEP_SECONDS);
    frameClock().advanceTime(STEP_SECONDS);
    if (Stage::inst().started()) animationClock().advanceTime(STEP_SECONDS);
    if (_state->checkFrames) draw();
}

// Rounds to the nearest step. At 60 steps a second, 0.1 gives 6 steps, while 0.008 gives 0.48 and
// so none.
void Runtime::wait(double seconds) {
    for (auto steps = std::llround(seconds * FRAME_RATE); steps > 0; --steps) step();
}

void Runtime::draw() {
    if (_state->window) {
        // The window is presented only when the renderer reports that it has drawn something to
        // show.
        if (Renderer::inst().drawFrame(_state->machine->windowSize)) _state->window->present();
    } else {
        _state->drawOffscreen();
    }
}

// Draws into the bitmap even when there is a window, and presents nothing.
Picture Runtime::screenshot() { return _state->drawOffscreen().picture(); }

void Runtime::touch(int finger, TouchPhase phase, Point logicalPosition) {
    if (_state->machine->isActive) Stage::inst().touchProcessor().process(finger, phase, logicalPosition);
}

// An open keyboard uses up the press: it closes, and `BACK_KEY` is not sent.
void Runtime::pressBack() {
    if (_state->machine->keyboardOpen) return Device::inst().setKeyboardOpen(false);
    if (_state->machine->isActive) Device::inst().dispatch(Device::BACK_KEY);
}

// The flag changes first, so listeners that ask the device see the new state, and a repeated call
// does nothing. Touches are cancelled directly on the processor, because `touch` ignores input
// once the flag is false.
void Runtime::setActive(bool active) {
    if (std::exchange(_state->machine->isActive, active) == active) return;
    if (!active) Stage::inst().touchProcessor().cancelTouches();
    Device::inst().dispatch(active ? Device::ACTIVATE : Device::DEACTIVATE);
}

void Runtime::resize(Size windowSize) {
    // A window reported as 0x0 is treated as 1x1, which keeps the display and the offscreen bitmap
    // from having an empty side.
    _state->machine->windowSize = {std::max(windowSize.width, 1), std::max(windowSize.height, 1)};
    Stage::inst().setViewport(_state->machine->displayArea());  // also when nobody is listening, as in the background
    Device::inst().dispatch(Device::RESIZE);
}

// Text that arrives while the keyboard is closed is dropped.
void Runtime::type(const std::string& text) {
    if (_state->machine->keyboardOpen) Device::inst().dispatch(Device::TEXT_TYPED, text);
}

void Runtime::turnWheel(double notches) { Device::inst().dispatch(Device::WHEEL, notches); }

// The renderer is restored at once, but listeners hear of the new context only at the start of the
// next step.
void Runtime::loseContext() {
    Renderer::inst().restoreContext();
    _state->contextAnnounced = false;
}

}  // namespace platform
