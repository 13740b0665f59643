/*
 * Builds a see-through panel with three or four digits on it, and keeps the count apart from what
 * they show. Digits exist only after `_init`, so a count can be set only from then on.
 */
#include "game/screens/common/digits/counter.h"

namespace game::race {
namespace {

constexpr double FIRST_DIGIT_FROM_CENTRE = 5;
constexpr double DIGIT_SPACING = 15;
constexpr double FADE_SECONDS = 1;

}  // namespace

void Counter::_init() {
    const auto panel = addChild(_createPanel(_atlas));
    std::vector<double> centres(_withThousands ? 4 : 3);
    for (int place = 0; double& centre : centres) {
        // A panel 100 wide with no offset gets its digits at 55, 70 and 85.
        centre = panel->width() / 2 + _xOffset + FIRST_DIGIT_FROM_CENTRE + DIGIT_SPACING * place++;
    }
    _digits = add<Digits>(_atlas, centres, panel->height() / 2);
    setAlpha(0);
    setTouchable(false);  // a swipe may begin on it
}

std::shared_ptr<Image> Counter::_createPanel(const AssetCreator::Atlas& atlas) {
    return AssetCreator::createImageFromAtlas(atlas, "counter_panel");
}

void Counter::setCount(int count) {
    _count = count;
    _digits->setValue(count);
}

int Counter::increase() {
    setCount(_count + 1);
    return _count;
}

void Counter::_fadeTo(double opacity) {
    _disposeTween();
    _fade = _juggler->tween(*this, FADE_SECONDS).alpha(opacity);
}

}  // namespace game::race
