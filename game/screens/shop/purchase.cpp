/*
 * Joins the part in the middle of the strip to the save data and shows the result on the panel.
 * With no strip or no part, both functions answer false and change nothing.
 */
#include "game/screens/shop/purchase.h"

#include "game/data/custom_user_data.h"

namespace game::shop {
namespace {

const Item* centreItemOf(const Shop& shop) { return shop.items() ? shop.items()->centreMostItem() : nullptr; }

bool isOwned(const Item& item) { return CustomUserData::inst().isPartUnlocked(item.type, item.partIndex); }

}  // namespace

bool showCentreItem(Shop& shop) {
    const Item* item = centreItemOf(shop);
    if (!item) return false;
    shop.setCoins(item->coins);
    // Must follow `setCoins`, which shows the price and hides the tick.
    if (isOwned(*item)) shop.setPurchased();
    return isOwned(*item);
}

bool buyCentreItem(Shop& shop) {
    CustomUserData& saved = CustomUserData::inst();
    const Item* item = centreItemOf(shop);
    // A refused purchase leaves the panel as it was.
    if (!item || !saved.buyPart(item->type, item->partIndex)) return false;
    shop.setBank(saved.coinsCollected());
    shop.setPurchased();
    return true;
}

}  // namespace game::shop
