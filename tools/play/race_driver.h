#pragma once

#include "game/screens/race/race.h"
#include "tools/play/player.h"

namespace play {

/// Races by swipes alone, looking a little way down the road.
class RaceDriver {
public:
    /// A careful driver makes for boosts and round obstacles; a reckless one does the opposite.
    enum class Style { Careful, Reckless };

    /// The race has to be the running screen.
    explicit RaceDriver(Player& player, Style style = Style::Careful);

    /// Swipes if need be, and takes one step.
    void steer();
    /// Steers until the finish, and answers the place.
    int finish();
    /// 0 for the winner; nothing before the finish.
    std::optional<int> place() const { return _place; }

private:
    int _bestChange() const;

    Player& _player;
    Style _style;
    race::Race& _race;
    Object _watcher;
    std::optional<int> _place;
    int _steps = 0;
};

}  // namespace play
