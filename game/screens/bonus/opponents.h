#pragma once

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/display/container.h"

namespace game::bonus {

/// Another character, far away. It is scenery: nothing can touch it.
class Opponent : public Container {
public:
    /// `startDist` is how far the landscape has to move, after the previous one has set off, before this one does.
    Opponent(const Atlases& atlases, int trackIndex, std::string characterName, double startDist);

    const std::string& characterName() const { return _characterName; }
    double startDist() const { return _startDist; }
    bool active() const { return _active; }
    void activate() { _active = true; }
    void update(double distance) { moveBy(-distance, 0); }

private:
    std::string _characterName;
    double _startDist;
    bool _active = false;
};

/// The nine other characters, who come by once each, in a random order.
class Opponents : public Container {
public:
    Opponents(double screenWidth, const Atlases& atlases);

    /// Takes the distance that the far landscape has moved in this step.
    void update(double distance);

private:
    std::vector<std::shared_ptr<Opponent>> _opponents;
    size_t _currIndex = 0;  ///< the next to set off
    double _totalDist = 0;  ///< since the last one did
};

}  // namespace game::bonus
