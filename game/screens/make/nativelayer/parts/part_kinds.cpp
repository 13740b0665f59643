/*
 * Colours the paint cans and turns the wheels, either with the ground's scrolling or by the
 * wheel's own speed on the clock.
 */
#include "game/screens/make/nativelayer/parts/part_kinds.h"

namespace game::workshop {

void PaintCan::configure(Clock& clock, int paintIndex, Color colour) {
    Part::configure(clock);
    _paintIndex = paintIndex;
    _colour = colour;
    child("can")->setFlatColor(colour);
    child("spray")->setFlatColor(colour);
    setSelected(false);
}

void PaintCan::setSelected(bool selected) {
    child("spray")->setVisible(selected);
    child("shadow")->setVisible(selected);
}

void Wheel::startTracking() {
    if (!_ground) return;
    // Turns against the ground's movement, one degree per unit: an update of 10 takes 10 degrees
    // off.
    _ground->addEventListener(ApplicationStatics::GROUND_UPDATE, this,
                              [this](double moved) { _innerWheel().setDegrees(_innerWheel().degrees() - moved); });
}

void Wheel::startMove(double speed) {
    Part::startMove(speed);
    // Sets the inner wheel to `_counter` at once, instead of at the clock's first tick.
    advanceTime(0);
    if (_juggler) _juggler->add(this);
}

void Wheel::stopMove() {
    if (_juggler) _juggler->remove(this);
}

void Wheel::advanceTime(double seconds) {
    _counter += seconds * speed();
    _innerWheel().setRotation(_counter);
}

}  // namespace game::workshop
