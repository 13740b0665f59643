#pragma once

#include <functional>

#include "game/doc.h"
#include "platform/core/error.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/scratch_folder.h"

namespace play {

using namespace game;

/// The real game without a window, and the fingers that play it. Places are in logical units. Whatever cannot be done
/// throws an `Error`.
class Player {
public:
    /// Starts the game and waits for its first screen. Without a storage folder it uses an empty one, and removes it
    /// after.
    explicit Player(RuntimeOptions options = {.seed = 1});
    /// The same on a copy of the storage folder `startFrom`, which stays as it is, so that a run can be played again
    /// from the same saved games.
    Player(RuntimeOptions options, const Path& startFrom);

    Runtime& runtime() { return *_runtime; }
    const Path& storage() const { return _options.storage; }
    /// Ends the game and starts it again on the same storage, perhaps on another display.
    void restart(std::optional<Size> size = std::nullopt);

    /// The id of the screen that is running; empty during a change.
    std::string screen() const;
    ScreenMgr& screens() const { return *_doc->root()->screenMgr(); }
    IScreen& currentScreen() const { return *screens().getCurrentScreen(); }
    Point stageSize() const;
    /// One line of JSON.
    std::string state() const;

    /// The topmost shown node of that name on either layer, or null. "popup/close" is a "close" somewhere beneath a
    /// "popup".
    Node* find(std::string_view path) const;
    /// The same for a node that has to be there, and be a `T`.
    template <class T = Node>
    T& get(std::string_view path) const {
        auto* node = dynamic_cast<T*>(find(path));
        if (!node) throw Error("nothing called '{}' is shown on '{}'", path, screen());
        return *node;
    }
    Point centreOf(std::string_view path) const;

    // Each of these takes one step.
    void down(int finger, Point at) { _touch(finger, TouchPhase::Began, at); }
    void move(int finger, Point to) { _touch(finger, TouchPhase::Moved, to); }
    void up(int finger) { _touch(finger, TouchPhase::Ended, _fingers[finger]); }

    void tap(Point at);
    void tap(std::string_view path) { tap(centreOf(path)); }
    /// Taps it once it is shown and has stopped moving.
    void press(const std::string& path) {
        untilShown(path);
        tap(path);
    }
    void drag(Point from, Point to, double seconds = 0.3);

    void wait(double seconds) { _runtime->wait(seconds); }
    /// Steps until the condition holds; `what` names it in the error when `seconds` pass first.
    void waitFor(const std::function<bool()>& condition, std::string_view what, double seconds = 300);
    void until(const std::string& screenId);
    /// Waits until it is shown, and has stopped moving.
    void untilShown(const std::string& path);
    /// Asks the screen manager, and waits until that screen runs.
    void goTo(const std::string& screenId);

    void shot(const Path& file);

private:
    void _touch(int finger, TouchPhase phase, Point at);

    std::optional<ScratchFolder> _scratch;
    RuntimeOptions _options;
    std::unique_ptr<Runtime> _runtime;
    Weak<Doc> _doc;
    std::map<int, Point> _fingers;
};

}  // namespace play
