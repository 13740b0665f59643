/*
 * Builds a shelf of icons from the parts that the character may use, and answers touches and
 * queries about it. _init() makes the icons, lays them out on a strip, applies the locks and then
 * works out how far the strip may slide. The order of _parts gives the positions; lookups by part
 * index search it, since parts left out make the two numbers differ.
 */
#include "game/screens/make/nativelayer/racks/rack.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/app/statics.h"
#include "game/screens/make/nativelayer/parts/part_kinds.h"
#include "platform/clips/symbols.h"

namespace game::workshop {
namespace {

using App = ApplicationStatics;

// In art units.
constexpr double SPACING_NARROW = 8;
constexpr double SPACING_WIDE = 25;
constexpr double ICON_DROP = 8;
constexpr double END_GAP = 42;

constexpr size_t ICONS_THAT_FIT = 5;
constexpr double DRAG_REACH_WINDOWS = 3;
constexpr double DRAG_REACH_Y = 30;

}  // namespace

Part* Rack::getIntersectionObject(Point global, bool lockedToo) {
    const auto found = std::ranges::find_if(_parts, [&](const auto& icon) {
        return icon->isAt(global) && (icon->partShown() || (lockedToo && icon->locked()));
    });
    return found == _parts.end() ? nullptr : &(*found)->part();
}

bool Rack::isIntersection(Point global, bool strict) const {
    const Rect window = _window->globalBounds();
    return (strict ? window : window.inflated(DRAG_REACH_WINDOWS * window.width, DRAG_REACH_Y)).contains(global);
}

// A short strip stays put. Otherwise its x is held between _startX - _iconXMovement and _startX;
// the upper limit is applied last, so it wins should the range be negative. The strip lies inside
// the scaled shelf, hence the division.
void Rack::moveIcons(double movement) {
    if (_parts.size() > ICONS_THAT_FIT)
        _strip->setX(std::min(std::max(_strip->x() + movement / ART_SCALE, _startX - _iconXMovement), _startX));
}

Part* Rack::getPartByIndex(int position) const {
    return position >= 0 && position < std::ssize(_parts) ? &_parts[position]->part() : nullptr;
}

int Rack::getIndexByPartIndex(int partIndex) const {
    const auto found = std::ranges::find(_parts, partIndex, [](const auto& icon) { return icon->part().index(); });
    return found == _parts.end() ? -1 : static_cast<int>(found - _parts.begin());
}

Point Rack::getPartTrueGlobalPointByIndex(int position) const {
    const Part* part = getPartByIndex(position);
    return part ? *part->trueGlobalPoint() : Point{};
}

bool Rack::isPartPriceTagged(int partIndex) const {
    const int position = getIndexByPartIndex(partIndex);
    return position >= 0 && _parts[position]->priceTagged();
}

void Rack::showAllParts() { std::ranges::for_each(_parts, &PartIcon::show); }

void Rack::update() { std::ranges::for_each(_parts, &PartIcon::applyLock); }

void Rack::_init() {
    setName(symbolName());
    const auto shelf = child<Clip>("rack");
    shelf->scaleBy(ART_SCALE);
    _window = shelf->child("mask_mc");
    _strip = shelf->child<Clip>("iconContainer");
    _startX = _strip->x();
    // Measured before the icons go in, so that they do not count.
    _startWidth = width();

    const double spacing = App::catalogue(_id).empty() ? SPACING_NARROW : SPACING_WIDE;
    _instantiateParts();
    _displayParts(spacing);
    update();
    // Needs the finished strip. With a strip of 900, a window of 500 and the wide spacing it is
    // 900 - 500 + 42 + 25 = 467.
    _iconXMovement = _strip->width() - _window->width() + END_GAP + spacing;
}

std::shared_ptr<Part> Rack::_makePart(int n) {
    auto part = makePart(_id, n);
    if (part) part->configure(_juggler);
    return part;
}

// The count runs over the whole kind, so a part left out for this character still uses up its
// number.
void Rack::_instantiateParts() {
    for (int n = 0; auto part = _makePart(n); ++n) {
        if (part->data().offeredTo(App::inst().CURRENT_CHARACTER))
            _parts.emplace_back(makeSymbol<PartIcon>("PartIcon"))->addPart(std::move(part));
    }
}

// Icons are placed by their centres: with a spacing of 8 and icons 100 wide, the first two fall at
// 58 and 166.
void Rack::_displayParts(double spacing) {
    double left = spacing;
    for (const auto& icon : _parts) {
        icon->setName(fmt::format("icon{}", _strip->numChildren()));
        _strip->addChild(icon)->setPosition(left + icon->width() / 2, ICON_DROP);
        left += icon->width() + spacing;
    }
}

void Rack::_withIcon(int partIndex, void (PartIcon::*act)()) const {
    if (const int position = getIndexByPartIndex(partIndex); position >= 0) std::invoke(act, _parts[position]);
}

// A miss leaves the mark on the can touched before.
Part* PaintCanRack::getIntersectionObject(Point global, bool /*lockedToo*/) {
    Part* touched = Rack::getIntersectionObject(global);
    if (!touched) return nullptr;
    for (const auto& icon : _parts) static_cast<PaintCan&>(icon->part()).setSelected(&icon->part() == touched);
    return touched;
}

std::shared_ptr<Part> PaintCanRack::_makePart(int n) {
    const auto& colours = App::characterPaintColours(App::inst().CURRENT_CHARACTER);
    // Each can is made from part 0 and gets n as its index and the colour at n; running out of
    // colours gives null, which ends the shelf.
    const auto can = n < std::ssize(colours) ? std::dynamic_pointer_cast<PaintCan>(makePart(id(), 0)) : nullptr;
    if (can) can->configure(_juggler, n, colours[n]);
    return can;
}

}  // namespace game::workshop
