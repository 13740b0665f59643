/*
 * Holds one rack of each kind and slides the chosen one in and out. show() picks the current rack,
 * to which hiding, touches and dragging then go; it stays current after hide(). Before the first
 * show() there is none, and these calls have no effect. An event announces the arrival when the
 * tween completes.
 */
#include "game/screens/make/nativelayer/racks/racks.h"

#include <algorithm>
#include <ranges>

#include "platform/clips/symbols.h"

namespace game::workshop {

using App = ApplicationStatics;

Racks::Racks(Clock& clock)
    : _juggler(clock),
      _racks{makeSymbol<BodyRack>("BodyRack", clock, App::CAR_PART_BODIES),
             makeSymbol<PaintCanRack>("PaintCanRack", clock),
             makeSymbol<StickerRack>("StickerRack", clock, App::CAR_PART_STICKERS),
             makeSymbol<AccessoryRack>("AccessoryRack", clock, App::CAR_PART_ACCESSORIES),
             makeSymbol<WheelRack>("WheelRack", clock, App::CAR_PART_WHEELS)} {
    for (const auto& rack : _racks) {
        // A rack waits one height above its place, which is y = 0.
        addChild(rack)->setPosition(-rack->startWidth() / 2, -rack->height());
        rack->setVisible(false);
    }
}

Rack* Racks::getRackById(std::string_view kind) const {
    const auto found = std::ranges::find(_racks, kind, &Rack::id);
    return found == _racks.end() ? nullptr : found->get();
}

bool Racks::show(std::string_view kind) {
    constexpr double DROP_SECONDS = 0.7;
    Rack* rack = getRackById(kind);
    if (!rack) return false;
    _currRack = rack;
    rack->setVisible(true);
    _move(0, DROP_SECONDS, Ease::OutBounce, "panelDown", RACK_SHOWING);
    return true;
}

bool Racks::hide() {
    constexpr double LIFT_SECONDS = 0.4;
    if (_currRack) _move(-_currRack->height(), LIFT_SECONDS, Ease::Out, "panelUp", RACK_HIDDEN);
    return _currRack != nullptr;
}

Part* Racks::getIntersectionObject(Point global, bool lockedToo) const {
    return _currRack ? _currRack->getIntersectionObject(global, lockedToo) : nullptr;
}

void Racks::moveIcons(double movement) {
    // The finger moves in screen units: at a scale of 0.5, a movement of 10 has to become 20
    // inside.
    if (_currRack) _currRack->moveIcons(movement / scaleX());
}

void Racks::update() { std::ranges::for_each(_racks, &Rack::update); }

void Racks::fitWithin(double width) {
    const double widest = std::ranges::max(_racks | std::views::transform(&Rack::startWidth));
    // Never enlarges: with a widest rack of 800, a width of 600 gives 0.75 and a width of 1000
    // gives 1.
    setScale(std::min(1.0, width / widest));
}

void Racks::_move(double y, double seconds, Ease ease, const std::string& sound, EventType<> arrival) {
    _tween.cancel();
    _tween = _juggler.tween(*_currRack, seconds, ease).y(y).onComplete(this, [this, arrival] { dispatch(arrival); });
    bubble(App::PLAY_SOUND, sound);
}

}  // namespace game::workshop
