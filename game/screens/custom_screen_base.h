#pragma once

#include "framework/screens/screen_base.h"
#include "game/data/custom_user_data.h"
#include "game/screens/translation/translation.h"

namespace game {

/// The base of the game's screens. It talks to the menu overlay, pausing the screen for as long as a popup is up.
class CustomScreenBase : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    void runScreen() override;
    void receiveCommand(const Command& command) override;

protected:
    /// A screen leaves once: any later request does nothing.
    void navigateWithoutTransition(const std::string& id) override;
    void navigateWithTransitionData(const std::string& transitionId) override;
    /// Starts on a car for the first empty slot or, when there is none, goes to the gallery to make room.
    void _makeNewCar();
    /// Whether it has asked for another screen.
    bool _leaving() const { return _hasAskedToLeave; }

    void _configMenu(std::vector<std::string> elements = {}, bool showHome = false, bool showPlayAgain = false,
                     bool showClear = true, bool showTerms = true);
    /// The answer comes as `_confirmed` or `_denied`, once the screen has resumed.
    void _requestConfirm(const std::string& question);
    void _openAcceptPopup();
    virtual void _menuAction(const std::string& action);

    /// Where a screen calls `_configMenu`. Also called after every popup.
    virtual void _requestConfigMenu() {}
    virtual void _updateLanguage() {}
    virtual void _confirmed() {}
    virtual void _denied() {}

private:
    bool _prepareToLeave(const std::string& target);
    void _pauseFor(const Command& popup);
    void _resume();

    bool _hasAskedToLeave = false;
};

}  // namespace game
