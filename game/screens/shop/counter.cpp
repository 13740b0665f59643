/*
 * Shows a number on four digit clips, filling them from the left and hiding the rest. `_init` must
 * have bound the digits before a count is set.
 */
#include "game/screens/shop/counter.h"

#include <algorithm>
#include <string>

namespace game::shop {

void CounterBase::_init() {
    for (size_t place = 0; place < _digits.size(); ++place)
        _digits[place] = child<Numbers>("num" + std::to_string(place));
}

void CounterBase::setCount(int count) {
    constexpr int MOST_SHOWN = 9999;
    _count = count;
    // 120 shows 1, 2, 0 and hides `num3`; a negative count shows 0.
    const std::string figures = std::to_string(std::clamp(count, 0, MOST_SHOWN));
    for (size_t place = 0; place < _digits.size(); ++place) {
        _digits[place]->setVisible(place < figures.size());
        if (place < figures.size()) _digits[place]->setNum(figures[place] - '0');
    }
}

}  // namespace game::shop
