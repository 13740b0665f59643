/*
 * Moves a playhead over a timeline. The play, stop and goto calls switch the ticker on the frame
 * clock, and the ticker and the gotos hand their frame to `_enter`, which clamps it, has the
 * timeline pose the nodes and then runs the frame's script. Until `_start` brings a timeline, a
 * clip counts as one frame, so `_enter` returns before it would need one.
 */
#include "platform/clips/clip.h"

#include <algorithm>

#include "platform/clips/timeline.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/display/quad.h"

namespace platform {

// Defined here, where `Timeline` is a complete type: the header only declares it, and destroying
// the `unique_ptr` needs the whole type.
Clip::Clip() = default;

Clip::~Clip() = default;

const std::string& Clip::symbolName() const {
    static const std::string none;
    return _timeline ? _timeline->symbol().name : none;
}

int Clip::totalFrames() const { return _timeline ? _timeline->movement().frames : 1; }

std::string_view Clip::currentLabel() const {
    if (!_timeline) return {};
    const auto& labels = _timeline->movement().labels;
    // The labels have to be sorted by frame. With labels on 1, 10 and 20 and the playhead on 12,
    // `later` is the one on 20, and the one before it, on 10, is the answer.
    const auto later = std::ranges::upper_bound(labels, _frame, {}, &Label::frame);
    return later == labels.begin() ? std::string_view() : std::prev(later)->name;
}

void Clip::play() { _setPlaying(true); }

void Clip::stop() { _setPlaying(false); }

void Clip::gotoAndPlay(int frame) {
    // Comes before `_enter`, so that a `stop()` in the frame's own script has the last word.
    play();
    _enter(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    // Frames count from 1, so 0 can stand for an unknown label.
    if (const int frame = _frameOf(label)) gotoAndPlay(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    _enter(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const int frame = _frameOf(label)) gotoAndStop(frame);
}

void Clip::addFrameScript(int frame, std::function<void()> script) { _scripts[frame] = std::move(script); }

void Clip::_dispose() {
    _scripts.clear();
    Container::_dispose();
}

Node* Clip::_hit(Point local) {
    Node* hit = Container::_hit(local);
    if (!hit || hit->parent() != this) return hit;
    // A clip's own art is the clip: its pictures, its rectangles and the parts that have no name.
    const auto* clip = dynamic_cast<const Clip*>(hit);
    const bool art =
        clip ? clip->name().empty() && !clip->_timeline : dynamic_cast<Shape*>(hit) || dynamic_cast<Quad*>(hit);
    return art ? this : hit;
}

std::string Clip::_description() const { return _timeline ? symbolName() : name(); }

void Clip::_start(std::unique_ptr<Timeline> timeline) {
    // The order matters: `play` asks the timeline for its length, and `_init` may add the script
    // of frame 1 that runs next. If `_init` left the playhead elsewhere, `_enter` has already run
    // the script of that frame.
    _timeline = std::move(timeline);
    play();
    _init();
    if (_frame == 1) _runScript();
}

void Clip::_enter(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _frame) return;
    // Set before the script runs, so the script reads the new frame and may jump on from it.
    _frame = frame;
    _timeline->show(frame);
    _runScript();
}

void Clip::_runScript() {
    const auto found = _scripts.find(_frame);
    if (found == _scripts.end()) return;
    const auto self = keepAlive();
    const auto script = found->second;  // it may replace itself, or dispose of the clip
    script();
}

void Clip::_setPlaying(bool playing) {
    _playing = playing;
    if (!playing) {
        _ticker.cancel();
    } else if (!_ticker.running() && totalFrames() > 1) {
        // The remainder wraps the end: with 3 frames, 2 gives 2 % 3 + 1 = 3, and 3 gives 3 % 3 + 1
        // = 1.
        _ticker = frameClock().repeatCall(this, STEP_SECONDS, [this] { _enter(_frame % totalFrames() + 1); });
    }
}

int Clip::_frameOf(std::string_view label) const {
    if (_timeline) {
        const auto& labels = _timeline->movement().labels;
        if (const auto found = std::ranges::find(labels, label, &Label::name); found != labels.end())
            return found->frame;
    }
    log::error("ERROR : Clip : {} > no frame is labelled '{}'", _description(), label);
    return 0;
}

void SimpleButton::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) gotoAndStop(1);
}

void SimpleButton::_init() {
    stop();
    setTouchChildren(false);
    // On a button with a single frame, 2 is clamped to 1 and nothing changes.
    addEventListener(POINTER_DOWN, this, [this] { gotoAndStop(_enabled ? 2 : 1); });
    addEventListener(POINTER_UP, this, [this] { gotoAndStop(1); });
    addEventListener(POINTER_OUT, this, [this] { gotoAndStop(1); });
}

}  // namespace platform
