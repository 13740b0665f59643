#include "game/screens/common/endless_strip.h"

#include <cmath>

namespace game {

void EndlessStrip::_arrange(double spacing, int first) {
    _spacing = spacing;
    _first = first;
    _showAround(0);
}

int EndlessStrip::_middlePlace() const {
    return static_cast<int>(std::lround(globalToLocal(_screenCentre).x / _spacing));
}

int EndlessStrip::_cardAt(int place) const {
    const int count = numChildren();
    return ((_first + place) % count + count) % count;
}

void EndlessStrip::_showAround(int middle) {
    if (numChildren() == 0) return;
    for (const auto& card : children()) card->setVisible(false);
    // The middle comes last, so that it gets the card when there are fewer than three.
    for (const int place : {middle - 1, middle + 1, middle}) {
        Node& card = *childAt(_cardAt(place));
        card.setX(place * _spacing);
        card.setVisible(true);
    }
}

}  // namespace game
