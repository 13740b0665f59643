/*
 * Turns the menu's commands into navigation, popups and answers. Opening a popup disables and
 * pauses the screen, and its closing or answer resumes it and asks for the corner buttons again.
 * Both ways of navigating pass through `_prepareToLeave`, which lets the first request through and
 * refuses later ones. From then on the screen neither pauses, resumes nor configures the menu.
 */
#include "game/screens/custom_screen_base.h"

#include "game/screens/common/menu_config.h"

namespace game {

using App = ApplicationStatics;

void CustomScreenBase::runScreen() {
    ScreenBase::runScreen();
    if (screenId() != App::SCREEN_LOGOS) App::stats_screen(screenId());
}

void CustomScreenBase::receiveCommand(const Command& command) {
    // The action counts only if the command carries a string.
    if (const auto* action = command.as<std::string>(); action && command.action == App::MENU_ACTION)
        _menuAction(*action);
    if (command.action == App::MENU_LANGUAGE_CHANGE) _updateLanguage();
    if (command.action == App::MENU_CLOSED_POPUP) _resume();
}

void CustomScreenBase::navigateWithoutTransition(const std::string& id) {
    if (_prepareToLeave(id)) ScreenBase::navigateWithoutTransition(id);
}

void CustomScreenBase::navigateWithTransitionData(const std::string& transitionId) {
    if (_prepareToLeave(transitionId)) ScreenBase::navigateWithTransitionData(transitionId);
}

void CustomScreenBase::_makeNewCar() {
    if (_leaving()) return;
    CustomUserData& userData = CustomUserData::inst();
    if (userData.isAllCarsCreated()) {
        // Must be set before navigating; `_prepareToLeave` keeps it for the gallery and clears it
        // for other targets.
        App::inst().GALLERY_DELETE_MODE = true;
        return navigateWithoutTransition(App::SCREEN_GALLERY);
    }
    userData.appStarted();
    // The new car is also the one to race, so both indexes get the same slot.
    App::inst().MAKING_CAR_INDEX = App::inst().RACING_CAR_INDEX = userData.nextNewCar();
    navigateWithoutTransition(App::SCREEN_CHARACTER);
}

void CustomScreenBase::_configMenu(std::vector<std::string> elements, bool showHome, bool showPlayAgain, bool showClear,
                                   bool showTerms) {
    if (!_leaving())
        _sendCommand(
            {App::CONFIG_MENU, MenuConfig{std::move(elements), showHome, showPlayAgain, showClear, showTerms}});
}

void CustomScreenBase::_requestConfirm(const std::string& question) { _pauseFor({App::MENU_OPEN_CONFIRM, question}); }

void CustomScreenBase::_openAcceptPopup() { _pauseFor({App::MENU_OPEN_ACCEPT}); }

void CustomScreenBase::_menuAction(const std::string& action) {
    if (action == App::MENU_HOME) {
        navigateWithoutTransition(App::SCREEN_TITLE);
    } else if (action == App::MENU_PLAY_AGAIN) {
        navigateWithoutTransition(App::SCREEN_RACE);
    } else if (action == App::MENU_CLEAR) {
        CustomUserData::inst().clearSharedObject(true);
        navigateWithoutTransition(App::SCREEN_LOGOS);
    } else if (action == App::MENU_TERMS) {
        navigateWithoutTransition(App::SCREEN_WEB_TERMS_OF_USE);
    } else if (action == App::MENU_PRIVACY) {
        navigateWithoutTransition(App::SCREEN_WEB_PRIVACY);
    } else if (action == App::MENU_ACCEPT) {
        _resume();
        CustomUserData::inst().appAccepted();
    } else if (action == App::MENU_YES || action == App::MENU_NO) {
        // Resumes before the answer is handled. Were it the other way round, a handler that opens
        // another popup would have its pause undone, and one that navigates would leave the screen
        // paused.
        _resume();
        action == App::MENU_YES ? _confirmed() : _denied();
    } else if (action == App::MENU_LANGUAGE) {
        _pauseFor({App::MENU_OPEN_LANGUAGE_POPUP, false});
    } else if (action == App::MENU_SETTINGS || action == App::MENU_PAUSE || action == App::MENU_SIMPLE_PAUSE) {
        _pauseFor({App::MENU_OPEN_POPUP, action == App::MENU_SIMPLE_PAUSE});
    }
}

bool CustomScreenBase::_prepareToLeave(const std::string& target) {
    if (_leaving()) return false;
    if (target != App::SCREEN_GALLERY) App::inst().GALLERY_DELETE_MODE = false;
    // Sends a menu without corner buttons. It has to come before the flag is set, because
    // `_configMenu` does nothing once the screen is leaving.
    _configMenu();
    // Sets the flag and returns true in one go.
    return _hasAskedToLeave = true;
}

void CustomScreenBase::_pauseFor(const Command& popup) {
    if (_leaving()) return;  // the popup would stand over the next screen
    enable(false);
    pauseScreen(true);
    _sendCommand(popup);
}

void CustomScreenBase::_resume() {
    if (_leaving()) return;
    pauseScreen(false);
    enable();
    // The buttons are requested afresh, so a screen may choose them by its present state.
    _requestConfigMenu();
}

}  // namespace game
