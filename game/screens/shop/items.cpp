/*
 * Builds the strip of parts for sale from the catalogue, scaling each picture to a common range of
 * heights and centring it. The strip's middle card is then read back as the part on offer.
 */
#include "game/screens/shop/items.h"

#include <algorithm>

#include "framework/app/statics.h"
#include "game/data/application_statics.h"
#include "game/screens/common/part.h"

namespace game::shop {
namespace {

using App = ApplicationStatics;

constexpr double ENLARGEMENT = 1.5;
constexpr double MIN_ITEM_HEIGHT = 300;
constexpr double MAX_ITEM_HEIGHT = 500;

}  // namespace

bool Item::build() {
    const auto part = addChild(workshop::makePart(type, partIndex));
    if (!part) return false;
    // A part 100 high is raised to 300, one of 250 grows to 375, and one of 400 stops at 500.
    part->setScale(std::clamp(part->height() * ENLARGEMENT, MIN_ITEM_HEIGHT, MAX_ITEM_HEIGHT) / part->height());
    part->setPosition(Point{} - part->bounds().centre());
    return true;
}

Items::Items(const std::string& kind, Size screen, Clock& clock) : EndlessStrip(screen, clock) {
    const Catalogue rows = App::catalogue(kind);
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (rows[row].coinsUnlocked == 0) continue;
        // Unpriced rows are skipped, so the place in the strip and the catalogue row can differ;
        // both are kept.
        const auto item = make<Item>(numChildren(), row, kind, rows[row].coinsUnlocked);
        if (!item->build()) break;
        addChild(item);
    }
    // Divided by `ART_SCALE` because the shop panel around the strip is scaled by it.
    _arrange(screen.width / 2.0 / ART_SCALE, 0);
}

const Item* Items::centreMostItem() const {
    const int index = _middleCard();
    // The cast relies on the strip holding nothing but `Item` children.
    return index < 0 ? nullptr : static_cast<const Item*>(childAt(index).get());
}

}  // namespace game::shop
