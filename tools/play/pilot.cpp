#include "tools/play/pilot.h"

#include <algorithm>

#include "game/screens/bonus/bonus_game_screen.h"

namespace play {
namespace {

constexpr int FINGER = 1;
constexpr Point SKY{50, 250};
constexpr double CRUISING_Y = 192;
/// The car's origin lies at its wheels, this far beneath the part that has to cross a ring.
constexpr double AIM_BELOW = 30;
constexpr double EAGERNESS = 0.05;  ///< the share of the way that it wants to cover in a step
constexpr double FASTEST_CLIMB = -3;

}  // namespace

Pilot::Pilot(Player& player)
    : _player(player),
      _world(dynamic_cast<BonusGameScreen&>(player.currentScreen()).world()),
      _lastY(_world.car().y()) {}

void Pilot::steer() {
    const auto& rings = _world.rings();
    const auto next = std::ranges::find_if(rings, [](const auto& ring) { return !ring->exploded() && !ring->passed; });
    const double target = (next == rings.end() ? CRUISING_Y : (*next)->y()) + AIM_BELOW;
    const double y = _world.car().y();
    const double speed = y - std::exchange(_lastY, y);

    const bool hold = speed > std::max((target - y) * EAGERNESS, FASTEST_CLIMB);
    if (hold == std::exchange(_holding, hold)) return _player.runtime().step();
    hold ? _player.down(FINGER, SKY) : _player.up(FINGER);
}

void Pilot::letGo() {
    if (std::exchange(_holding, false)) _player.up(FINGER);
}

}  // namespace play
