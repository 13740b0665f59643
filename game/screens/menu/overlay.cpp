/*
 * Turns commands into corner buttons and popups, and clicks into commands going back. One thing at
 * a time is presented in front of a tint: the menu, accept or confirm popup, or the resume button
 * alone. _presented holds it, and _present() is the one place that changes it. Presenting
 * something hides the corner buttons, which come back when a later CONFIG_MENU asks for them.
 * _clearingData remembers whether the confirm question came from the menu popup or from a command.
 */
#include "game/screens/menu/overlay.h"

#include <algorithm>

#include "game/data/application_statics.h"
#include "game/screens/registration.h"
#include "platform/clips/symbols.h"
#include "platform/device/device.h"
#include "platform/display/quad.h"
#include "platform/display/stage.h"

namespace game {

using App = ApplicationStatics;
using namespace menu;

void Overlay::receiveCommand(const Command& command) {
    // A payload of another type gives null here. Popups open and close without a payload, while
    // configuration, language and confirm questions are passed over without theirs.
    const auto* config = command.as<MenuConfig>();
    const auto* text = command.as<std::string>();
    const bool simple = command.as<bool>() && *command.as<bool>();
    if (command.action == App::CONFIG_MENU && config) _configMenu(*config);
    if (command.action == App::SELECT_LANGUAGE && text) _configTranslations(*text);
    if (command.action == App::MENU_OPEN_POPUP) _openPopup(simple, false);
    if (command.action == App::MENU_OPEN_LANGUAGE_POPUP) _openPopup(simple, true);
    if (command.action == App::MENU_OPEN_CONFIRM && text) _openConfirm(*text, false);
    if (command.action == App::MENU_CLOSE_POPUP) _closeMenu();
    if (command.action == App::MENU_OPEN_ACCEPT) {
        _acceptPopup->translate(Translation::ACCEPT_TEXT);
        _open(_acceptPopup);
    }
}

void Overlay::initScreen() {
    constexpr double TINT_ALPHA = 0.6;
    animationClock().add(_overlayJuggler);
    _homeButton = _createButton("HomeButton", "home", App::MENU_HOME);
    // It has no action, so a click on it closes the menu.
    _resumeButton = _createButton("ResumeButton", "resume", nullptr);
    _settingsButton = _createButton("SettingsButton", "settings", App::MENU_SETTINGS);
    _pauseButton = _createButton("PauseButton", "pause", App::MENU_PAUSE);
    _homeButton->setPosition(_homeButton->width() / 2, _homeButton->height() / 2);
    _resumeButton->setPosition(screenW / 2, screenH / 2);
    // These two share the top right corner.
    for (const auto& button : {_settingsButton, _pauseButton})
        button->setPosition(screenW - button->width() / 2, button->height() / 2);
    _hideAllButtons();

    _tint = make<Quad>(screenW, screenH, BLACK);
    _tint->setName("tint");
    _tint->setAlpha(TINT_ALPHA);
    _tint->setSwallowsTouches(true);
    _createMenuPopup();
    _createAcceptPopup();
    _createConfirmPopup();
}

void Overlay::_dispose() {
    // Also takes this object's back key listener off the device.
    _present(nullptr);
    for (const auto& button : _buttons) button->dispose();
    _overlayJuggler->dispose();
    ScreenBase::_dispose();
}

std::shared_ptr<SpriteButton> Overlay::_createButton(const char* symbol, const char* buttonName, const char* action) {
    auto button = _buttons.emplace_back(clipLayer().addChild(makeSymbol<SpriteButton>(symbol)));
    button->setName(buttonName);
    button->scaleDown();
    button->setSwallowsTouches(true);
    button->addEventListener(SpriteButton::CLICK, this, [this, action] {
        _click();
        action ? _sendCommand({App::MENU_ACTION, std::string(action)}) : _closeMenu();
    });
    return button;
}

void Overlay::_createMenuPopup() {
    constexpr double LIFT = 25;
    _menuPopup = makeSymbol<MenuPopup>("MenuPopup", screenW);
    _menuPopup->setPosition(screenW / 2, screenH / 2 - LIFT);
    const auto on = [this](EventType<> event, std::function<void()> act) {
        _menuPopup->addEventListener(event, this, [this, act = std::move(act)] {
            _click();
            act();
        });
    };
    on(MenuPopup::CLOSE, [this] { _closeMenu(); });
    on(MenuPopup::HOME, [this] { _finishWith(App::MENU_HOME); });
    on(MenuPopup::PLAY_AGAIN, [this] { _finishWith(App::MENU_PLAY_AGAIN); });
    on(MenuPopup::TERMS, [this] { _finishWith(App::MENU_TERMS); });
    on(MenuPopup::PRIVACY, [this] { _finishWith(App::MENU_PRIVACY); });
    // The true makes a no return to the menu popup instead of reporting to the screen.
    on(MenuPopup::CLEAR, [this] { _openConfirm(Translation::SETTINGS_CONFIRM, true); });
    // The popup stays up while the language changes.
    on(MenuPopup::LANGUAGE_CHANGE, [this] { _sendCommand({App::MENU_LANGUAGE_CHANGE}); });
}

void Overlay::_createAcceptPopup() {
    _acceptPopup = makeSymbol<AcceptPopup>("AcceptPopup");
    _acceptPopup->setPosition(screenW / 2, screenH / 2);
    for (const auto& answer : {std::pair{AcceptPopup::ACCEPT, App::MENU_ACCEPT},
                               {AcceptPopup::TERMS, App::MENU_TERMS},
                               {AcceptPopup::PRIVACY, App::MENU_PRIVACY}}) {
        // The action is copied, since the loop variable is gone by the time of a click.
        _acceptPopup->addEventListener(answer.first, this, [this, action = answer.second] {
            _finishWith(action);
            _click();
        });
    }
}

void Overlay::_createConfirmPopup() {
    _confirmPopup = makeSymbol<ConfirmPopup>("ConfirmPopup");
    _confirmPopup->setPosition(screenW / 2, screenH / 2);
    for (const bool yes : {true, false}) {
        _confirmPopup->addEventListener(yes ? ConfirmPopup::SELECT_YES : ConfirmPopup::SELECT_NO, this, [this, yes] {
            _answer(yes);
            _click();
        });
    }
}

void Overlay::_configMenu(const MenuConfig& config) {
    _menuPopup->translate();
    _menuPopup->configure(config.showHome, config.showPlayAgain, config.showClear, config.showTerms);
    // Dismissed this way, the popup sends no MENU_CLOSED_POPUP.
    if (config.elements.empty()) _present(nullptr);  // the screen is leaving, and its popup must not outstay it
    if (_presented) return;                          // the screen asks again when the popup closes

    const auto wanted = [&](const char* element) { return std::ranges::count(config.elements, element) > 0; };
    // A button that is not in the list is hidden, even if it was showing: home and pause alone
    // take settings away.
    _homeButton->setVisible(wanted(App::MENU_HOME));
    _settingsButton->setVisible(wanted(App::MENU_SETTINGS));
    _pauseButton->setVisible(wanted(App::MENU_PAUSE));
}

void Overlay::_configTranslations(const std::string& language) {
    Translation::inst().LANGUAGE = language;
    Translation::inst().parseLanguageData();
    // The other two popups get their texts each time they open.
    _menuPopup->translate();
}

void Overlay::_hideAllButtons() {
    for (const auto& button : _buttons) button->setVisible(false);
}

void Overlay::_present(const std::shared_ptr<Node>& popup) {
    // Any change of popup drops the back key; an opener that wants it adds it again afterwards.
    Device::inst().removeEventListener(Device::BACK_KEY, this);
    if (_presented) _presented->removeFromParent();
    // There is no tint until initScreen() has made it.
    if (_tint) _tint->removeFromParent();
    _presented = popup;
    if (!popup) return;

    _hideAllButtons();
    // Has to follow _hideAllButtons(), as the resume button is one of those and may itself be the
    // popup.
    popup->setVisible(true);
    popup->setSwallowsTouches(true);
    // The tint goes in first, so that it lies beneath the popup.
    clipLayer().addChild(_tint);
    clipLayer().addChild(popup);
}

void Overlay::_open(const std::shared_ptr<Node>& popup) {
    _present(popup);
    Stage::inst().touchProcessor().cancelTouches();  // another finger may be holding something beneath
    playSndById("popup");
}

void Overlay::_openPopup(bool simple, bool atLanguagePage) {
    _menuPopup->translate();
    // The resume button is then all there is, even when the language page was asked for.
    if (simple) return _open(_resumeButton);
    if (atLanguagePage) _menuPopup->gotoLanguage();
    _open(_menuPopup);
}

void Overlay::_openConfirm(const std::string& question, bool clearingData) {
    _clearingData = clearingData;
    _confirmPopup->translate(question);
    _open(_confirmPopup);
    // Added after _open(), because _present() inside it removes the listener.
    Device::inst().addEventListener(Device::BACK_KEY, this, &Overlay::_onKey);
}

void Overlay::_closeMenu() {
    _present(nullptr);
    _sendCommand({App::MENU_CLOSED_POPUP});
}

// Takes the popup down before the command goes out, so that a CONFIG_MENU sent in reply finds
// nothing presented and can show the buttons.
void Overlay::_finishWith(const char* action) {
    _present(nullptr);
    _sendCommand({App::MENU_ACTION, std::string(action)});
}

// A question from a command is answered with MENU_YES or MENU_NO. One about clearing the data
// sends MENU_CLEAR for a yes; for a no, the menu popup comes back and nothing is sent.
void Overlay::_answer(bool yes) {
    if (!_clearingData) return _finishWith(yes ? App::MENU_YES : App::MENU_NO);
    if (yes) return _finishWith(App::MENU_CLEAR);
    // Using _present() instead of _open() brings it back without the sound and without cancelling
    // touches.
    _present(_menuPopup);
    Device::inst().addEventListener(Device::BACK_KEY, this, &Overlay::_onKey);
}

// On the menu popup the back key closes it; on a question it means no.
void Overlay::_onKey() { _presented == _menuPopup ? _closeMenu() : _answer(false); }

// Ties symbol names to the classes that are built for them, so it has to run before those symbols
// are made. ConfirmTextPanel gets the derived display, whose setText() also picks the Arabic
// picture.
void registerMenu() {
    registerScreen<Overlay>("Overlay");
    Symbols& symbols = Symbols::inst();
    symbols.registerClass<SpriteButton>("SpriteButton");
    symbols.registerClass<ClipToggleButton>("ClipToggleButton");
    symbols.registerClass<ClipTranslationDisplay>("ClipTranslationDisplay");
    symbols.registerClass<ConfirmClipTranslationDisplay>("ConfirmTextPanel");
    symbols.registerClass<LanguageSelector>("LanguageSelector");
    symbols.registerClass<LanguageSet>("LanguageSet1");
    for (const char* name : {"AcceptButton", "PopupClearButton", "PopupLanguageButton"})
        symbols.registerClass<ClipTranslationButton>(name, -5.0);
    for (const char* name : {"PopupTermsButton", "PopupPrivacyButton"})
        symbols.registerClass<ClipTranslationButton>(name, -2.0);
}

}  // namespace game
