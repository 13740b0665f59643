/*
 * Gives racers and things on the road one shape, so that the same code can sort them and test them
 * for collisions. The boxes do not follow the item by themselves: `placeBoxes` has to run after a
 * movement and before the boxes are compared. The fixed rules of each kind are kept in one table,
 * apart from the state of the single item.
 */
#include "game/screens/race/move_item.h"

namespace game::race {
namespace {

/// In the order of `ItemKind`.
constexpr std::array<ItemRules, 6> RULES{{
    {ApplicationStatics::OBS_JUMP, 10, 0, true, true, "jump"},
    {ApplicationStatics::OBS_HAY, 20, -1, false, true, "impact_hay"},
    {ApplicationStatics::OBS_HOLE, 0, -0.7, true, true, "impact_pothole"},
    {ApplicationStatics::OBS_OIL, 0, -0.4, true, true, "impact_oil"},
    {ApplicationStatics::OBS_BOOST, 15, 0, true, false, "boost"},
    {ApplicationStatics::OBS_COIN, 0, 0, true, false, "coin"},
}};

// From a racer's origin.
constexpr Rect RACER_BOX{-10, -30, 20, 20};
constexpr Rect CAR_BOX{-25, -30, 50, 20};

struct BoxLook {
    Color color;
    double alpha;
};
constexpr BoxLook BOX_LOOK{0x00FFFF, 0.4};
constexpr BoxLook CAR_BOX_LOOK{0xFF0000, 0.2};

std::shared_ptr<Quad> pictureOf(const Rect& box, BoxLook look) {
    auto quad = make<Quad>(box.width, box.height, look.color);
    quad->setAlpha(look.alpha);
    return quad;
}

}  // namespace

// The kind is the index into the table, so a new kind needs its row at the same place; `at` throws
// for a kind beyond the last row.
const ItemRules& rulesOf(ItemKind kind) { return RULES.at(static_cast<size_t>(kind)); }

// `item` is declared before `racer`, so it copies the pointer before the move empties it.
MoveItem::MoveItem(std::shared_ptr<SoapBox> soapBox, bool showBoxes)
    : item(soapBox), racer(std::move(soapBox)), rect(RACER_BOX), carRect(CAR_BOX) {
    if (!showBoxes) return;
    _collisionBox = pictureOf(rect, BOX_LOOK);
    _carCollisionBox = pictureOf(carRect, CAR_BOX_LOOK);
}

// The size is read through `item`, as `display` has already been moved from. It is taken only
// here; `placeBoxes` changes just the position.
MoveItem::MoveItem(ItemKind itemKind, std::shared_ptr<Node> display, std::shared_ptr<ArmatureWrapper> animation,
                   bool showBoxes)
    : item(std::move(display)),
      armatureWrapper(std::move(animation)),
      kind(itemKind),
      rect{0, 0, item->width() / 2, item->height() / 2} {
    if (showBoxes) _collisionBox = pictureOf(rect, BOX_LOOK);
}

void MoveItem::placeBoxes() {
    if (racer) {
        rect = RACER_BOX.moved(racer->position());
        carRect = CAR_BOX.moved({racer->x(), racer->jumpingY()});
    } else {  // over the half that a racer reaches first
        // A thing 80 wide and 40 high at (300, 200) has a box of 40 by 20, which covers x from 260
        // to 300 and y from 190 to 210.
        rect.x = item->x() - item->width() / 2;
        rect.y = item->y() - rect.height / 2;
    }
    _showBox(_collisionBox.get(), rect);
    _showBox(_carCollisionBox.get(), carRect);
}

void MoveItem::_showBox(Quad* box, const Rect& place) const {
    // The place is in the parent's coordinates, so nothing is shown until the item has a parent.
    if (box && item->parent()) item->parent()->addChild(share(box))->setPosition(place.topLeft());
}

void MoveItem::_dispose() {
    // Not the wrapper itself: that would take along the factory, which the screen's own animation needs.
    if (armatureWrapper) armatureWrapper->armature().dispose();
    // For a racer this disposes the soap box itself, since `item` and `racer` are the same object.
    item->dispose();
    if (_collisionBox) _collisionBox->dispose();
    if (_carCollisionBox) _carCollisionBox->dispose();
    Object::_dispose();
}

}  // namespace game::race
