#pragma once

#include "game/screens/common/part.h"

namespace game::workshop {

class Accessory : public Part {
public:
    Accessory() : Part("Accessory", ApplicationStatics::CAR_PART_ACCESSORIES) {}
};

class Sticker : public Part {
public:
    Sticker() : Part("Sticker", ApplicationStatics::CAR_PART_STICKERS) {}
};

/// A body as the rack offers it. Choosing it does not change its look.
class BodySelection : public Part {
public:
    BodySelection() : Part("BodySelection", ApplicationStatics::CAR_PART_BODIES) {}
    void setSelected(bool /*selected*/) {}
};

/// Has the children `can`, `shadow` and `spray`.
class PaintCan : public Part {
public:
    PaintCan() : Part("PaintCan", ApplicationStatics::CAR_PART_PAINT_CANS) {}

    void configure(Clock& clock, int paintIndex, Color colour);
    /// Its place on the rack.
    int index() const override { return _paintIndex; }
    Color colour() const { return _colour; }
    void setSelected(bool selected);

private:
    int _paintIndex = 0;
    Color _colour = WHITE;
};

/// Its first child turns: with the ground that it tracks, or by its speed in radians a second while it moves.
class Wheel : public Part, public Animatable {
public:
    Wheel() : Part("Wheel", ApplicationStatics::CAR_PART_WHEELS) {}

    void setTracking(EventDispatcher* ground) { _ground = ground; }
    void startTracking();
    void startMove(double speed) override;
    void stopMove() override;
    void resetRotation() { _innerWheel().setRotation(0); }
    void advanceTime(double seconds) override;

private:
    Node& _innerWheel() const { return *childAt(0); }

    Weak<EventDispatcher> _ground;
    double _counter = 0;
};

}  // namespace game::workshop
