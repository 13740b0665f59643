/*
 * Leads from the stored consent, or the lack of it, to the logo animation and on to the title.
 * Without consent the language menu opens first, and the consent popup appears when that menu
 * reports that it has closed. Agreeing stores the consent and starts the animation; following a
 * link leaves the screen without storing it. Both clips are made in initScreen but join the layer
 * only when they are to be seen.
 */
#include "game/screens/logos/logos_screen.h"

#include <fmt/core.h>

#include "framework/app/assets.h"
#include "game/screens/logos/car_pictures.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"

namespace game {

using App = ApplicationStatics;
using namespace logos;

void LogosScreen::createTextureAtlases() {
    for (int slot = 0; slot < App::NUM_CARS; ++slot) {
        const std::string id = fmt::format("car{}", slot + 1);
        // A car whose atlas was not loaded is passed over, as there is no data to check.
        if (!Assets::fGetLoaders().contains(id)) continue;
        const AtlasData& atlas = *screenData->textureAtlases.at(id);
        checkLoadedCarPicture(slot, *atlas.xml, atlas.xmlPath);
    }
    CustomScreenBase::createTextureAtlases();
}

void LogosScreen::initScreen() {
    CustomScreenBase::initScreen();
    _createConsent();
    _logos = makeSymbol<Logos>("Logos");
    _logos->addEventListener(Logos::END, this, &LogosScreen::_onEnd);
    // The background lies inside a clip that is already scaled by ART_SCALE, so its width is
    // divided by it to match the screen.
    _logos->bg().setWidth(screenW / ART_SCALE);
    _logos->setPosition(screenW / 2, screenH / 2);
}

void LogosScreen::_createConsent() {
    _consent = makeSymbol<ConsentPopup>("ConsentPopup", screenW, screenH);
    _consent->setPosition(screenW / 2, screenH / 2);
    _consent->addEventListener(ConsentPopup::CLOSE, this, &LogosScreen::_onConsentGiven);
    for (const auto& [link, page] : {std::pair{ConsentPopup::OPEN_TOOLS, "web_tools"},
                                     {ConsentPopup::OPEN_ADS, "web_ads"},
                                     {ConsentPopup::OPEN_PRIVACY, App::SCREEN_WEB_PRIVACY},
                                     {ConsentPopup::OPEN_TERMS, App::SCREEN_WEB_TERMS_OF_USE}}) {
        _consent->addEventListener(link, this, [this, page = page] { _onConsentLink(page); });
    }
}

void LogosScreen::runScreen() {
    CustomScreenBase::runScreen();
    CustomUserData::inst().accepted() ? _displayLogos() : _menuAction(App::MENU_LANGUAGE);
}

void LogosScreen::receiveCommand(const Command& command) {
    CustomScreenBase::receiveCommand(command);
    // Other commands, and a popup closed after consent is given, must not bring the question back;
    // nor can a disposed popup be shown again.
    if (command.action != App::MENU_CLOSED_POPUP || CustomUserData::inst().accepted() || _consent->disposed()) return;
    // The language may have changed since the popup was made, so its texts are filled in just
    // before it is shown.
    _consent->setText();
    clipLayer().addChild(_consent);
}

void LogosScreen::enable(bool on) {
    // Removed first in either case, so that enabling twice still leaves one listener and one tap
    // navigates once.
    _logos->removeEventListener(POINTER_UP, this);
    if (on) _logos->addEventListener(POINTER_UP, this, &LogosScreen::_onClick);
}

void LogosScreen::_onConsentGiven() {
    _consent->dispose();
    CustomUserData::inst().appAccepted();
    _displayLogos();
}

// Consent stays unstored here, so the next run of this screen asks again.
void LogosScreen::_onConsentLink(const std::string& webScreen) {
    _consent->dispose();
    navigateWithoutTransition(webScreen);
}

void LogosScreen::_displayLogos() {
    clipLayer().addChild(_logos);
    enable();
    _logos->start();
}

void LogosScreen::_onClick() { navigateWithoutTransition(App::SCREEN_TITLE); }

// The finished logo stays for two seconds and then takes the same way out as a tap, which can
// still come sooner.
void LogosScreen::_onEnd() {
    constexpr double LINGER_SECONDS = 2;
    juggler->delayCall(this, LINGER_SECONDS, &LogosScreen::_onClick);
}

// Either clip may never have been added to the layer, so both are disposed of here by hand. They
// are null if initScreen has not run.
void LogosScreen::_dispose() {
    if (_logos) _logos->dispose();
    if (_consent) _consent->dispose();
    CustomScreenBase::_dispose();
}

}  // namespace game
