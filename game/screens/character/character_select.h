/*
 * Declares the screen on which a character is chosen, tying the strip of cards to the drag logic
 * and the done button. `_startUpMode` splits its life in two: an opening slide that takes no
 * drags, then free dragging.
 */
#pragma once

#include <optional>

#include "framework/motion/spring_in.h"
#include "game/screens/character/icons.h"
#include "game/screens/common/carousel.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/translation/translation_display.h"

namespace game {

/// Where the child chooses whom to make a car with.
class CharacterSelect : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _updateLanguage() override { _transPanel->updateText(Translation::CHARACTER_INSTRUCTIONS); }
    void _requestConfigMenu() override;

private:
    void _createIcons();
    void _createDoneButton();
    void _animateToNext();
    void _onTouch(const Touch& touch);
    void _moveToNearestIcon();
    void _onIconTweenComplete();
    void _playCharacterSfx();
    // Takes the same path as a tap on the middle card, so the checks there cover both.
    void _onDone() { _makeWithCharacter(_icons->currentIconIndex()); }
    void _makeWithCharacter(int index);

    std::shared_ptr<character::Icons> _icons;
    std::shared_ptr<TranslationDisplay> _transPanel;
    std::shared_ptr<Button> _doneButton;  ///< from the first time that the carousel settles
    // Filled together with `_doneButton`, to which it is bound, and empty until then.
    std::optional<SpringIn> _doneSpringIn;
    std::vector<std::string> _characterSfxList;
    // The last voice started, kept so that it can be stopped before the next.
    std::optional<std::string> _currCharacterSfxId;
    Carousel _carousel;
    // True until the first slide completes, and never set again.
    bool _startUpMode = true;
};

void registerCharacterSelect();

}  // namespace game
