/*
 * Steers a car by weighing the lanes: every eighth step `_bestChange` scores the car's lane and
 * its two neighbours with `appeal`, and `steer` turns the result into a swipe. The place comes by
 * an event from the race, so the driver has to be made while the race is shown, and used no longer
 * than the race lives.
 */
#include "tools/play/race_driver.h"

#include <algorithm>

#include "game/screens/race/move_manager.h"
#include "game/screens/race/track/lanes.h"

namespace play {
namespace {

using namespace race;

constexpr int FINGER = 0;
constexpr Point SWIPE_FROM{300, 200};
constexpr double SWIPE_LENGTH = 30;
constexpr int STEPS_BETWEEN_SWIPES = 8;
constexpr int LONGEST_RACE = 300 * FRAME_RATE;

/// What a lane holds within sight, the nearest counting most.
double appeal(int lane, double from) {
    constexpr std::array WORTH{1.0, -3.0, -2.0, -1.0, 4.0, 0.1};  // by `ItemKind`
    constexpr double SIGHT = 400;
    // An item of worth 4 that is 50 ahead adds 4 / 100 = 0.04, and one of worth -3 that is 250
    // ahead takes off 0.01. This also keeps the divisor above zero.
    constexpr double NEAR = 50;
    double sum = 0;
    for (const auto& item : MoveManager::inst().items()) {
        const double ahead = item->item->x() - from;
        if (item->racer || item->used || ahead < 0 || ahead > SIGHT) continue;
        if (item->item->y() + rulesOf(item->kind).raisedBy == LANES_Y[lane])
            sum += WORTH[static_cast<int>(item->kind)] / (ahead + NEAR);
    }
    return sum;
}

}  // namespace

RaceDriver::RaceDriver(Player& player, Style style) : _player(player), _style(style), _race(player.get<Race>("race")) {
    _race.addEventListener(Race::TRACK_POSITIONS, &_watcher, [this](int reached) { _place = reached; });
}

void RaceDriver::steer() {
    Runtime& runtime = _player.runtime();
    if (const int change = _steps++ % STEPS_BETWEEN_SWIPES == 0 ? _bestChange() : 0) {
        const Point to = SWIPE_FROM + Point{0, SWIPE_LENGTH * change};
        runtime.touch(FINGER, TouchPhase::Began, SWIPE_FROM);
        runtime.touch(FINGER, TouchPhase::Moved, to);
        runtime.touch(FINGER, TouchPhase::Ended, to);
    }
    runtime.step();
}

int RaceDriver::finish() {
    // Tests whether there is a place, not its value, as the winner's is 0.
    while (!_place) {
        if (_steps > LONGEST_RACE) throw Error("the race does not end");
        steer();
    }
    return *_place;
}

int RaceDriver::_bestChange() const {
    const SoapBox& car = *_race.soapBoxes().front();
    const double taste = _style == Style::Careful ? 1 : -1;
    // The first of equals wins, so the car stays in its lane unless another is better.
    return std::ranges::max({0, -1, 1}, {}, [&](int change) {
        return isLane(car.lane + change) ? appeal(car.lane + change, car.x()) * taste
                                         : std::numeric_limits<double>::lowest();
    });
}

}  // namespace play
