#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/animatable.h"
#include "platform/display/container.h"

namespace platform {

class Timeline;

/// An instance of a symbol: its named children and its timeline. Make one with `Symbols` or `makeSymbol`.
///
/// The children are there when `_init` runs, and stay for good: on frames that do not hold them they are absent, and
/// keep their state. Every named part is a `Clip` (or the class of its symbol), a `Quad` or a `TextField`. Frames count
/// from 1. A clip plays from the start, on the frame clock, and goes on at frame 1 after its last. A clip that was made
/// by `make` is an empty one of a single frame.
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    /// The full name of its symbol.
    const std::string& symbolName() const;

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    /// The latest label at or before the current frame; empty when there is none.
    std::string_view currentLabel() const;
    bool playing() const { return _playing; }

    void play();
    void stop();
    /// A number outside the timeline means its nearest end. An unknown label is logged, and nothing happens.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);

    /// Runs `script` whenever the playhead enters the frame, but not after a jump to the frame on which it stands.
    /// The script of frame 1 first runs right after `_init`.
    void addFrameScript(int frame, std::function<void()> script);

protected:
    void _init() override {}
    void _dispose() override;
    Node* _hit(Point local) override;
    std::string _description() const override;

private:
    friend class Symbols;

    void _start(std::unique_ptr<Timeline> timeline);
    void _enter(int frame);
    void _runScript();
    void _setPlaying(bool playing);
    int _frameOf(std::string_view label) const;

    std::unique_ptr<Timeline> _timeline;
    std::map<int, std::function<void()>> _scripts;
    Pending _ticker;
    int _frame = 1;
    bool _playing = true;
};

/// A clip that takes touches as a whole, and shows its second frame, if it has one, while it is held.
/// Listen for `POINTER_TAP`. Its class name in a symbol is "SimpleButton".
class SimpleButton : public Clip {
public:
    bool enabled() const { return _enabled; }
    /// A disabled button stays on its first frame. Whether it takes touches is up to `setTouchable`.
    void setEnabled(bool enabled);

protected:
    void _init() override;

private:
    bool _enabled = true;
};

}  // namespace platform
