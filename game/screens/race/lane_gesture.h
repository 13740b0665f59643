#pragma once

#include <map>

#include "game/prelude.h"
#include "platform/display/container.h"
#include "platform/display/touch.h"

namespace game::race {

/// An unseen area in which a swipe up or down asks for one lane change.
class LaneGesture : public Container {
public:
    static constexpr EventType<> MOVE_LANE_UP{"onMoveLaneUp"};
    static constexpr EventType<> MOVE_LANE_DOWN{"onMoveLaneDown"};

    LaneGesture(double screenWidth, double screenHeight);

    void enable(bool on = true);

private:
    void _onTouch(const Touch& touch);

    std::map<int, double> _startY;  ///< of each touch that has not yet given its swipe
};

}  // namespace game::race
