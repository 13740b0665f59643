#pragma once

#include <array>

#include "game/prelude.h"
#include "platform/clips/clip.h"

namespace game::shop {

/// One digit: its frames show 0 to 9.
class Numbers : public Clip {
public:
    void setNum(int digit) { gotoAndStop(digit + 1); }

protected:
    void _init() override { stop(); }
};

/// Up to four digits, `num0` to `num3`, set from the left without leading zeros.
class CounterBase : public Clip {
public:
    /// The true number, also when it is more than the 9999 that the digits can show.
    int count() const { return _count; }
    void setCount(int count);

protected:
    void _init() override;

private:
    std::array<std::shared_ptr<Numbers>, 4> _digits;
    int _count = 0;
};

using Counter = CounterBase;       ///< the price
using CounterPanel = CounterBase;  ///< the bank

}  // namespace game::shop
