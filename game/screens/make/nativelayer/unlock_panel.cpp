/*
 * Takes a queue of parts through one panel: the open animation stops at OPEN_FRAME, where the part
 * is unlocked, and the end of the close animation opens the next or dispatches CLOSED. configure()
 * comes before open(). With A and B queued, A leaves the queue once its panel is open, so B is at
 * the front when A closes.
 */
#include "game/screens/make/nativelayer/unlock_panel.h"

#include "game/screens/common/part.h"

namespace game::workshop {
namespace {

constexpr int OPEN_FRAME = 13;
constexpr int SHUT_FRAME = 24;

}  // namespace

void UnlockPanel::open() {
    if (!_queueData.empty()) _part = panel_mc->addChild(makePart(_queueData.front().type, _queueData.front().index));
    gotoAndPlay("open");
}

void UnlockPanel::_init() {
    panel_mc = child<Clip>("panel_mc");
    panel_mc->child("close_btn")->addEventListener(POINTER_TAP, this, [this] {
        // Taps while the panel is still moving are ignored.
        if (currentFrame() == OPEN_FRAME) close();
    });
    addFrameScript(1, [this] { stop(); });
    addFrameScript(OPEN_FRAME, [this] {
        stop();
        dispatch(FrameEvent::FRAME, FrameEvent(*this));
    });
    addFrameScript(SHUT_FRAME, [this] { dispatch(FrameEvent::FRAME, FrameEvent(*this)); });
    addEventListener(FrameEvent::FRAME, this, &UnlockPanel::_onFrame);
}

void UnlockPanel::_onFrame(const FrameEvent& event) {
    if (event.label == "closed") {
        if (_part) _part->dispose();
        return _queueData.empty() ? dispatch(CLOSED) : open();
    }
    if (!_queueData.empty()) {
        // A copy, because the erase destroys the element. The save data changes before listeners
        // hear of the part.
        const PartToUnlock part = _queueData.front();
        _queueData.erase(_queueData.begin());
        CustomUserData::inst().unlockPart(part.type, part.index);
        dispatch(UNLOCK_PART, part);
    }
    dispatch(OPENED);
}

}  // namespace game::workshop
