#pragma once

#include <string>

#include "game/screens/common/endless_strip.h"

namespace game::shop {

/// A part that is for sale, centred on its origin.
class Item : public Container {
public:
    Item(int index, int partIndex, std::string type, int coins)
        : index(index), partIndex(partIndex), type(std::move(type)), coins(coins) {}

    /// Makes the part's picture. False when there is no symbol for it.
    bool build();

    const int index;      ///< its place in the strip
    const int partIndex;  ///< its row in the catalogue
    const std::string type;
    const int coins;  ///< its price
};

/// Every priced part of one kind, half a screen apart, in art units.
class Items : public EndlessStrip {
public:
    Items(const std::string& kind, Size screen, Clock& clock);

    /// Null when there is nothing for sale.
    const Item* centreMostItem() const;
};

}  // namespace game::shop
