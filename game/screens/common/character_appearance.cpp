/*
 * Counts down on the clock between peeks and swaps edges each time the wait runs out. Showing a
 * character first clears the previous one at once, then draws a random side and joins the clock;
 * hiding leaves the clock and either slides the animation out or removes it.
 */
#include "game/screens/common/character_appearance.h"

#include <fmt/core.h>

#include "framework/utils/randomise.h"

namespace game {
namespace {

constexpr double SOON_SECONDS = 1;
constexpr int LEAST_WAIT_SECONDS = 4;
constexpr int MOST_EXTRA_SECONDS = 2;
constexpr double HEIGHT_RANGE = 150;
constexpr double SLIDE_SECONDS = 0.7;
constexpr double OUT_OF_SIGHT = 200;
constexpr std::string_view MOVEMENT = "anim";

}  // namespace

CharacterAppearance::CharacterAppearance(double screenWidth, double screenHeight, const ArmatureWrappers& armatures,
                                         Clock& clock)
    : _screenWidth(screenWidth), _screenHeight(screenHeight), _armatures(armatures), _juggler(&clock) {
    setTouchable(false);  // it peeks in over buttons
}

void CharacterAppearance::showCharacter(const std::string& id, bool soon) {
    hideCharacter(true);
    _characterId = id;
    // The side flips before a peek, so the first one comes from the edge opposite to this draw.
    _left = Randomise::fPercChance(50);
    _wait(soon);
    _juggler->add(this);
}

void CharacterAppearance::hideCharacter(bool immediately) {
    _juggler->remove(this);
    _characterId.clear();
    _slide.cancel();
    if (!_peeking) return;
    if (!immediately) {
        // The side changes only when a wait ends, so it still names the edge to slide out over.
        // The animation stays attached until an immediate hide.
        _slide = _juggler->tween(*_peeking, SLIDE_SECONDS).x(_left ? -OUT_OF_SIGHT : _screenWidth + OUT_OF_SIGHT);
        return;
    }
    _reveal.cancel();
    _peeking->stop();
    _peeking->sp()->setVisible(false);
    _peeking->sp()->removeFromParent();
    _peeking = {};
}

void CharacterAppearance::advanceTime(double seconds) {
    _timeLeft -= seconds;
    if (_timeLeft > TIME_TOLERANCE) return;
    _left = !_left;
    if (_armatureAt(true) && _armatureAt(false)) _peek();
    _wait(false);
}

void CharacterAppearance::_wait(bool soon) {
    _timeLeft = soon ? SOON_SECONDS : LEAST_WAIT_SECONDS + Randomise::fRandomInt(MOST_EXTRA_SECONDS);
}

void CharacterAppearance::_peek() {
    _peeking = _armatureAt(_left);
    const auto display = addChild(_peeking->sp());
    // On a screen 640 high the band begins at 245, and the random part is added to that.
    display->setPosition(_left ? 0 : _screenWidth,
                         (_screenHeight - HEIGHT_RANGE) / 2 + Randomise::fRandomNumber(HEIGHT_RANGE));
    _peeking->gotoAndPlay(MOVEMENT);
    // Its first pose is struck only at the next step.
    _reveal = _juggler->delayCall(display.get(), 0, [&shown = *display] { shown.setVisible(true); });
}

std::shared_ptr<ArmatureWrapper> CharacterAppearance::_armatureAt(bool left) const {
    return findArmature(_armatures, fmt::format("dbs/{}_db_{}", _characterId, left ? "left" : "right"));
}

}  // namespace game
