#pragma once

#include "tools/play/player.h"

namespace play {

/// Builds a car in the workshop by touches alone. Each step waits for its rack, and `next` leaves the step.
class Builder {
public:
    explicit Builder(Player& player) : _player(player) {}

    /// `number` counts from 1.
    void chooseBody(int number);
    // A `position` counts along the rack from 0; the rack is slid to bring it into view.
    void fitWheels(int position = 0);
    /// Colours the body in, the upper half from one can and the lower from the next.
    void paint(int can = 1);
    void stick(int count = 3);
    void decorate(int count = 3);
    /// Presses Next, or Done on the last step.
    void next();
    /// All five steps, up to the gallery.
    void buildCar(int body = 1);

    /// Waits until the rack of that symbol has landed.
    void awaitRack(const std::string& rack);
    /// Where that icon of the rack is, once it has been slid into view.
    Point reveal(int position);
    /// Where a named child of the car, such as a lock point, stands on the stage; nothing when it has none.
    std::optional<Point> placeOnCar(const std::string& child) const;
    Rect bodyBounds() const;

private:
    Player& _player;
    std::string _rack;
};

}  // namespace play
