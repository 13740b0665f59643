/*
 * Fills one rack slot and keeps its look in step with the save data. addPart() has to come first,
 * since hiding, showing and locking all reach into the part. applyLock() then chooses between
 * silhouette with padlock, price tag or neither, from the bodies won and the parts unlocked or
 * affordable.
 */
#include "game/screens/make/nativelayer/racks/part_icon.h"

#include "framework/app/statics.h"
#include "game/data/custom_user_data.h"
#include "platform/clips/symbols.h"

namespace game::workshop {
namespace {

constexpr double MARGIN = 28;
constexpr double MARK_SCALE = ART_SCALE * 2.2;
constexpr double EMPTY_SLOT_ALPHA = 0.1;
constexpr double INDICATOR_SCALE = 1.5;
constexpr double INDICATOR_SECONDS = 3.5;

bool hasPrice(const Part& part) { return !ApplicationStatics::catalogue(part.id()).empty(); }

bool stillForSale(const Part& part) {
    return hasPrice(part) && !CustomUserData::inst().isPartUnlocked(part.id(), part.index());
}

// The limit is inclusive: with bodiesWon() at 2, bodies 0 to 2 can be had and body 3 cannot.
bool bodyNotWon(const Part& part) {
    return part.id() == ApplicationStatics::CAR_PART_BODIES && part.index() > CustomUserData::inst().bodiesWon();
}

}  // namespace

void PartIcon::addPart(std::shared_ptr<Part> part) {
    _part = addChild(std::move(part));
    _part->fitInto((_part->width() > _part->height() ? base->width() : base->height()) - 2 * MARGIN);
    // Moves the part so that the middle of its drawing, not its own origin, lies on the slot's
    // origin. Fitting comes first, as it changes the bounds.
    _part->setPosition(_part->position() - _part->bounds().centre());
}

void PartIcon::hide() {
    _part->tintMe(BLACK);
    base->setAlpha(EMPTY_SLOT_ALPHA);
    if (_outOfReach()) addChild(_padlock);
}

void PartIcon::show() {
    if (bodyNotWon(*_part)) return;
    _part->tintMe(Part::UNTINTED);
    base->setAlpha(0);
    _padlock->removeFromParent();
}

void PartIcon::highlight() {
    // Index 0 puts it behind the part and the base.
    const auto indicator = addChildAt(makeSymbol("Indicator"), 0);
    indicator->setName("indicator");
    indicator->setScale(INDICATOR_SCALE);
    frameClock().delayCall(indicator.get(), INDICATOR_SECONDS, &Clip::dispose);
}

void PartIcon::applyLock() {
    if (_outOfReach()) hide();
    stillForSale(*_part) && !_outOfReach() ? showPriceTag() : hidePriceTag();
}

void PartIcon::_init() {
    base = child("base");
    base->setAlpha(0);
    _padlock = makeSymbol("Padlock");
    _priceTag = makeSymbol("PriceTag");
    _padlock->setName("padlock");
    _priceTag->setName("priceTag");
    for (const auto& mark : {_padlock, _priceTag}) mark->setScale(MARK_SCALE);
}

bool PartIcon::_outOfReach() const {
    return bodyNotWon(*_part) ||
           (stillForSale(*_part) && !CustomUserData::inst().isPartAffordable(_part->id(), _part->index()));
}

}  // namespace game::workshop
