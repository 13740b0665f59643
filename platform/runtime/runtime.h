#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/picture.h"
#include "platform/core/singletons.h"
#include "platform/display/touch.h"

namespace platform {

struct RuntimeOptions {
    Size size{1366, 768};  ///< of the window, in pixels
    bool window = false;   ///< without one the runtime is silent, runs on simulated time and draws only when asked
    bool fullScreen = false;
    std::filesystem::path storage;      ///< empty for the user's own
    std::filesystem::path application;  ///< the folder that holds "assets"; empty for the one beside the program
    std::optional<uint64_t> seed;
    /// Without a window, draws after every step as a window would, and compares each frame drawn in part with the same
    /// frame drawn whole. A difference is logged as an error.
    bool checkFrames = false;
    /// Draws each pixel about once, leaving out what a later opaque drawing covers and where a picture holds nothing,
    /// rather than every pixel of every drawing. Unset, it does so on a software rasterizer only.
    std::optional<bool> drawOnce;
};

/// Reads "1366x768". Throws an `Error` for anything else, or a size that no display has.
Size parseSize(const std::string& text);
/// Reads the way of drawing that `DRAWING_VARIABLE` asks for: "once", each pixel about once, or "plainly". Unset or
/// empty, the driver decides. Throws an `Error` for anything else.
std::optional<bool> parseDrawing(const char* text);
constexpr const char* DRAWING_VARIABLE = "TOBBLER_DRAWING";

/// The application object: it owns every singleton and turns the frame loop.
class Runtime {
public:
    /// Throws an `Error` when a window is asked for and there is no display, or when `storage` names a folder that
    /// cannot be one; a `FolderInUse` when another copy plays on the storage folder.
    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();

    /// Steps and draws in real time until the window is closed.
    void run();

    /// One sixtieth of a second: finished background work, the frame clock and, unless the stage is stopped, the
    /// animation clock.
    void step();
    /// As many steps as that takes.
    void wait(double seconds);
    void draw();
    /// Draws, and gives the whole window.
    Picture screenshot();

    // What the outside world does. Each takes effect at once.
    void touch(int finger, TouchPhase phase, Point logicalPosition);
    void pressBack();
    void setActive(bool active);
    void resize(Size windowSize);
    void type(const std::string& text);
    void turnWheel(double notches);
    void loseContext();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace platform
