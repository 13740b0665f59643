#pragma once

#include "game/screens/shop/shop.h"

namespace game::shop {

// What both hosts of the panel do between it and the save data.

/// Shows the price of the part in the middle, or the tick when it is owned. Answers whether it is.
bool showCentreItem(Shop& shop);

/// Buys the part in the middle, unless it is owned already or the purse does not cover it. Answers whether it did.
bool buyCentreItem(Shop& shop);

}  // namespace game::shop
