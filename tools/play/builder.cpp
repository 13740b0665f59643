/*
 * Works the workshop by taps and drags, taking the places to touch from the nodes on show. Each
 * step method first calls awaitRack, which also notes the rack in _rack; reveal and next read that
 * name, so they depend on the last rack awaited. Things are put on the car by dragging from where
 * reveal finds the icon to a point on the car.
 */
#include "tools/play/builder.h"

#include "game/screens/make/nativelayer/car/car.h"

namespace play {
namespace {

constexpr double RACK_LANDING_SECONDS = 0.3;
constexpr double FLIGHT_SECONDS = 0.25;

workshop::Car& carOf(const Player& player) {
    auto* car = dynamic_cast<workshop::Car*>(player.find("car"));
    if (!car) throw Error("no car is on show");
    return *car;
}

}  // namespace

void Builder::chooseBody(int number) {
    awaitRack("BodyRack");
    _player.tap(reveal(number - 1));
}

void Builder::fitWheels(int position) {
    awaitRack("WheelRack");
    // Counts wheels1, wheels2 and so on until the car has no such child, so it suits any number of
    // wheels.
    for (int n = 1; const auto place = placeOnCar(fmt::format("wheels{}", n)); ++n)
        _player.drag(reveal(position), *place);
    _player.wait(FLIGHT_SECONDS);
}

void Builder::paint(int can) {
    constexpr int STROKES = 8;
    awaitRack("PaintCanRack");
    const Rect body = bodyBounds();
    for (int stroke = 0; stroke < STROKES; ++stroke) {
        // Strokes 0 and 4 pick a can, wrapping round after the fifth: can 1 is followed by 2, and
        // can 4 by 0.
        if (stroke % (STROKES / 2) == 0) _player.tap(reveal((can + stroke * 2 / STROKES) % 5));
        // The middle of the stroke's band: the first runs at 1/16 of the height, the last at
        // 15/16.
        const double y = body.y + body.height * (stroke + 0.5) / STROKES;
        _player.drag({body.left(), y}, {body.right(), y});
    }
}

void Builder::stick(int count) {
    constexpr int FREE_STICKERS = 4;
    awaitRack("StickerRack");
    const Rect body = bodyBounds();
    for (int i = 0; i < count; ++i)
        _player.drag(reveal(i % FREE_STICKERS), {body.x + body.width * (i + 1) / (count + 1), body.centre().y});
    _player.wait(FLIGHT_SECONDS);
}

void Builder::decorate(int count) {
    awaitRack("AccessoryRack");
    for (int i = 0; i < count; ++i) {
        // A body without this place is passed over, and the next accessory is still tried.
        if (const auto place = placeOnCar(fmt::format("accessories{}", i + 1))) _player.drag(reveal(i), *place);
    }
    _player.wait(FLIGHT_SECONDS);
}

void Builder::next() {
    const std::string button = _rack == "AccessoryRack" ? "done" : "next";
    _player.untilShown(button);
    _player.tap(button);
}

void Builder::buildCar(int body) {
    chooseBody(body);
    next();
    fitWheels();
    next();
    paint();
    next();
    stick();
    next();
    decorate();
    next();
    _player.until("gallery");
}

void Builder::awaitRack(const std::string& rack) {
    _rack = rack;
    const auto down = [&] {
        // Looked up afresh each time, as the rack may not exist yet.
        const Node* found = _player.find(rack);
        return found && found->y() == 0;
    };
    _player.waitFor(down, rack + " to come down", 60);
    _player.wait(RACK_LANDING_SECONDS);
}

Point Builder::reveal(int position) {
    constexpr double STROKE = 100;
    constexpr double MARGIN = 30;
    constexpr int MAX_STROKES = 20;
    const auto shelf = dynamic_cast<Clip&>(*_player.find(_rack)).child<Clip>("rack");
    const Rect window = shelf->child("mask_mc")->globalBounds();
    const auto icon = shelf->child<Clip>("iconContainer")->childAt(position);
    for (int stroke = 0; stroke < MAX_STROKES; ++stroke) {
        const Point at = icon->localToGlobal({});
        // Tested before any stroke, so an icon already in view is not moved. The margin keeps it
        // clear of the left and right edges.
        if (window.inflated(-MARGIN, 0).contains(at)) return at;
        _player.drag(window.centre(), window.centre() + Point{at.x < window.centre().x ? STROKE : -STROKE, 0});
        _player.wait(FLIGHT_SECONDS);
    }
    throw Error("icon {} of {} does not come into view", position, _rack);
}

std::optional<Point> Builder::placeOnCar(const std::string& child) const {
    const auto found = carOf(_player).findChild(child);
    return found ? std::optional(found->localToGlobal({})) : std::nullopt;
}

Rect Builder::bodyBounds() const { return carOf(_player).bodyMask().globalBounds(); }

}  // namespace play
