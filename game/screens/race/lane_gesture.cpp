#include "game/screens/race/lane_gesture.h"

#include <cmath>

#include "platform/display/quad.h"

namespace game::race {
namespace {

constexpr double SWIPE_LENGTH = 20;
/// The race lies askew on the screen; this much more on every side takes the area into the screen's corners.
constexpr double MARGIN = 60;

}  // namespace

LaneGesture::LaneGesture(double screenWidth, double screenHeight) {
    add<Quad>(screenWidth + 2 * MARGIN, screenHeight + 2 * MARGIN, BLACK)->setPosition(-MARGIN, -MARGIN);
    setAlpha(0);
    enable();
}

void LaneGesture::enable(bool on) {
    _startY.clear();
    removeEventListener(TOUCH, this);
    if (on) addEventListener(TOUCH, this, &LaneGesture::_onTouch);
}

// Every finger is followed by itself, so that a hand resting on the glass does not take the steering away.
void LaneGesture::_onTouch(const Touch& touch) {
    const double touchY = touch.positionIn(*this).y;
    if (touch.phase == TouchPhase::Began) _startY[touch.id] = touchY;
    if (touch.over()) _startY.erase(touch.id);

    const auto start = _startY.find(touch.id);
    if (start == _startY.end() || std::abs(touchY - start->second) < SWIPE_LENGTH) return;
    const bool down = touchY > start->second;
    _startY.erase(start);
    dispatch(down ? MOVE_LANE_DOWN : MOVE_LANE_UP);
}

}  // namespace game::race
