/*
 * Runs a clip of two pages, where entering a frame makes the popup send itself a `FrameEvent`,
 * whose listener sets that page up. Choosing a language changes the shared `Translation` and the
 * user data here, while the other choices go out as events. Consent is read afresh at each use,
 * and decides whether the language page can be left without choosing. `_init` has to come first,
 * since it finds the buttons and records the positions that the other methods rely on.
 */
#include "game/screens/menu/popup/menu_popup.h"

#include "framework/app/statics.h"
#include "framework/evt/events.h"
#include "game/data/custom_user_data.h"
#include "platform/audio/mixer.h"
#include "platform/text/unicode.h"

namespace game::menu {
namespace {

constexpr int SETTINGS_PAGE = 1;
constexpr int LANGUAGE_PAGE = 2;
constexpr Point CLOSE_ON_SETTINGS_PAGE{391.55, -455.55};
constexpr double CLOSE_Y_ON_LANGUAGE_PAGE = -510.1;
constexpr double EDGE_GAP = 40;

bool consentGiven() { return CustomUserData::inst().accepted(); }

}  // namespace

// Half the stage's width, taken into the popup's units by the division: a stage 1000 wide at a
// scale of 0.5 gives 1000.
MenuPopup::MenuPopup(double stageWidth) : _rightEdge(stageWidth / 2 / ART_SCALE) {}

void MenuPopup::translate() {
    setClearText(toUpper(Translation::SETTINGS_CLEAR.text()));
    setLanguageText(toUpper(Translation::SETTINGS_LANGUAGE.text()));
    _translateLegalButtons();
}

void MenuPopup::configure(bool showHome, bool showPlayAgain, bool showClear, bool showTerms) {
    homeButton->setVisible(showHome);
    child("playAgainButton")->setVisible(showPlayAgain);
    clearButton->setVisible(showClear);
    termsButton->setVisible(showTerms);
    privacyButton->setVisible(showTerms);

    // The row stays centred, however many of its three buttons there are.
    const int spread = !showHome ? 0 : (showPlayAgain ? 2 : 1);
    // `spread` counts steps from the middle of the five positions. Three buttons stand at 0, 2 and
    // 4; home and audio alone stand at 1 and 3; without home, audio takes the middle.
    homeButton->setX(_buttonPositions.at(2 - spread));
    audioButton->setX(_buttonPositions.at(2 + spread));
}

void MenuPopup::gotoLanguage() {
    gotoAndStop(SETTINGS_PAGE);  // so that a page that was left open is set up afresh
    gotoAndStop(LANGUAGE_PAGE);
}

void MenuPopup::setClearText(const std::string& text) {
    clearButton->setText(text);
    // Comes after the new text, so that the panel is fitted to the label now shown.
    _clearFrame.fit();
}

void MenuPopup::_init() {
    LegalPopup::_init();
    stop();
    homeButton = child("homeButton");
    audioButton = child("audioButton");
    closeButton = child("closeButton");
    tickButton = child("tickButton");
    clearButton = child<ClipTranslationButton>("clearButton");
    langSelector_mc = child<LanguageSelector>("langSelector_mc");
    _clearFrame = {child("clearPanel_mc"), {clearButton}};
    // Has to be read before `configure` first moves the buttons. From x values of -100, 0 and 100
    // the five positions are -100, -50, 0, 50 and 100.
    const double middle = child("playAgainButton")->x();
    _buttonPositions = {homeButton->x(), (homeButton->x() + middle) / 2, middle, (middle + audioButton->x()) / 2,
                        audioButton->x()};

    _announceClicks("homeButton", HOME);
    _announceClicks("playAgainButton", PLAY_AGAIN);
    _announceClicks("clearButton", CLEAR);
    child("languageButton")->addEventListener(SpriteButton::CLICK, this, &MenuPopup::gotoLanguage);
    tickButton->addEventListener(SpriteButton::CLICK, this, &MenuPopup::_applyLanguage);
    closeButton->addEventListener(SpriteButton::CLICK, this, [this] {
        currentFrame() == SETTINGS_PAGE ? bubble(CLOSE) : gotoAndStop(SETTINGS_PAGE);
    });
    audioButton->addEventListener(ClipToggleButton::ON, this, [] { Mixer::inst().setVolume(1); });
    audioButton->addEventListener(ClipToggleButton::OFF, this, [] { Mixer::inst().setVolume(0); });
    langSelector_mc->addEventListener(SELECT, this, [this] { tickButton->setVisible(true); });

    for (const int page : {SETTINGS_PAGE, LANGUAGE_PAGE})
        addFrameScript(page, [this] { dispatch(FrameEvent::FRAME, FrameEvent(*this)); });
    addEventListener(FrameEvent::FRAME, this, [this](const FrameEvent& event) {
        event.frame == SETTINGS_PAGE ? _showSettingsPage() : _showLanguagePage();
    });
}

void MenuPopup::_showSettingsPage() {
    translate();
    closeButton->setVisible(true);
    closeButton->setPosition(CLOSE_ON_SETTINGS_PAGE);
}

void MenuPopup::_showLanguagePage() {
    for (const auto& button : {closeButton, tickButton}) {
        // Before consent both buttons are hidden, so the page offers no way out until a touched
        // language brings up the tick.
        button->setVisible(consentGiven());
        // With the right edge at 500, a button 80 wide gets an x of 500 - 40 - 40 = 420.
        button->setX(_rightEdge - button->width() / 2 - EDGE_GAP);
    }
    closeButton->setY(CLOSE_Y_ON_LANGUAGE_PAGE);
    langSelector_mc->init(consentGiven());
}

void MenuPopup::_applyLanguage() {
    Translation::inst().LANGUAGE = langSelector_mc->langCode();
    // Parsed before the event and the page change below, because the settings page translates
    // itself on entry and has to find the new texts.
    Translation::inst().parseLanguageData();
    CustomUserData::inst().langChosen(langSelector_mc->langCode());
    dispatch(LANGUAGE_CHANGE);
    gotoAndStop(SETTINGS_PAGE);
    // Without consent the settings are not offered yet, so the popup asks to be closed as soon as
    // a language is applied.
    if (!consentGiven()) bubble(CLOSE);
}

}  // namespace game::menu
