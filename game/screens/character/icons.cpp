/*
 * Fills an endless strip with a card for each entry of one table, and turns touches on the
 * portraits into clicks that carry the card's index. That index is the position in the table, in
 * `_icons` and in the click alike, so a name can be looked up from it without an instance. A press
 * becomes a click only if its finger stays near where it began.
 */
#include "game/screens/character/icons.h"

#include <array>
#include <cmath>

#include "game/data/application_statics.h"
#include "game/screens/common/carousel.h"

namespace game::character {
namespace {

using App = ApplicationStatics;

constexpr std::array<CardDesign, 10> CARDS{{
    {App::CHARACTER_NIBBET, 0x88CAEC, "gfx5"},
    {App::CHARACTER_GRUMBO, 0xFFEC49, "gfx4"},
    {App::CHARACTER_WOBRICK, 0xDEED5C, "gfx3"},
    {App::CHARACTER_PINDRA, 0xAEE0EC, "gfx4"},
    {App::CHARACTER_TWIRLMOSS, 0xDEED5C, "gfx6"},
    {App::CHARACTER_ARVELLA, 0xEAB751, "gfx5"},
    {App::CHARACTER_SLYDON, 0xBCCE1A, "gfx4"},
    {App::CHARACTER_FLUFFIN, 0xED90CA, "gfx6"},
    {App::CHARACTER_HOPWELL, 0xEEA537, "gfx5"},
    {App::CHARACTER_FLIPMOSS, 0x88CAEC, "gfx6"},
}};
// Counted from 0, so this is the ninth card.
constexpr int START_CARD = 8;

bool withinSlack(Point offset) {
    return std::abs(offset.x) <= Carousel::TAP_SLACK && std::abs(offset.y) <= Carousel::TAP_SLACK;
}

}  // namespace

Icons::Icons(Size screen, const Atlases& atlases, Clock& clock) : EndlessStrip(screen, clock) {
    // `numChildren()` is read before the new card is added, so it counts those already there. The
    // index must match the entry's place in `CARDS`, since names are looked up by it.
    for (const CardDesign& design : CARDS) _icons.push_back(add<Icon>(numChildren(), design, atlases, clock));
    _arrange(_icons.front()->width(), START_CARD);
    enable();
}

void Icons::enable(bool on) {
    // Forgets a finger that is still down, so that its release cannot complete a tap begun before
    // the switch.
    _finger.release();
    for (const auto& icon : _icons) {
        // Taken off even when switching on, so that repeated calls leave one listener for each
        // card.
        icon->hit().removeEventListener(TOUCH, this);
        if (on)
            icon->hit().addEventListener(TOUCH, this,
                                         [this, index = icon->index()](const Touch& touch) { _onTouch(touch, index); });
    }
}

std::optional<std::string> Icons::getCharacterNameByIndex(int index) {
    // Also catches a negative index; `std::ssize` is signed, which keeps the comparison sound.
    if (index < 0 || index >= std::ssize(CARDS)) return std::nullopt;
    return CARDS[index].character;
}

Icon* Icons::_card(int index) const { return index >= 0 && index < std::ssize(_icons) ? _icons[index].get() : nullptr; }

void Icons::pulseIcon(int index, bool on) {
    Icon* icon = _card(index);
    if (!icon) return;
    on ? icon->pulse() : icon->stopPulse();
}

void Icons::setState(int index, int state) {
    if (Icon* icon = _card(index)) icon->setState(state);
}

void Icons::resetIcons() {
    for (const auto& icon : _icons) {
        icon->setState(0);
        // The middle card is spared so that its pulse runs on without a restart.
        if (icon->index() != currentIconIndex()) icon->stopPulse();
    }
}

void Icons::_onTouch(const Touch& touch, int index) {
    if (!_finger.follows(touch)) return;
    if (touch.phase == TouchPhase::Began) _tapStart = touch.position;
    // Straying is final: a finger that goes from x 100 to 112 and back to 100 gives no click,
    // while one that goes no further than 110 still does.
    if (_tapStart && !withinSlack(touch.position - *_tapStart)) _tapStart.reset();
    if (touch.phase == TouchPhase::Ended && _tapStart) dispatch(CLICK, index);
}

}  // namespace game::character
