#pragma once

#include "game/screens/common/digits/counting_counter.h"

namespace game::results {

/// The purse, with its origin at the top left.
class Counter : public Container {
public:
    Counter(const AssetCreator::Atlas& atlas, Clock& clock, int startValue) {
        addChild(AssetCreator::createImageFromAtlas(atlas, "counter_panel"));
        _digits = add<race::CountingCounter>(atlas, clock, startValue, std::vector<double>{59, 74, 90, 106}, 19);
    }

    /// Starts rolling up by that many coins.
    void addCount(int coins) { _digits->addCount(coins); }
    /// The number on show.
    int value() const { return _digits->value(); }

private:
    std::shared_ptr<race::CountingCounter> _digits;
};

}  // namespace game::results
