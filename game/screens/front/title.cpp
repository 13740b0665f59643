/*
 * Builds the title screen once in `initScreen`, with its skeletons hidden until they are played,
 * and starts the buttons' entrance and the music only after the terms are accepted. Saved data
 * decides what appears: the race button needs a saved car, the shop button needs coins, and the
 * sparkles depend on what the player has done before. Popups hide the buttons through `enable`,
 * and a change of language replaces the logo and rewrites the texts in place.
 */
#include "game/screens/front/title.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/sprites/asset_creator.h"

namespace game {
namespace {

using App = ApplicationStatics;

// Pairs a language code with the atlas that holds its logo; the region's name is built from the
// same code.
struct LogoPicture {
    std::string_view language;
    std::string_view atlas;
};
/// The first serves every language that has none of its own.
constexpr LogoPicture LOGOS[]{{"en", "gfx3"}, {"fr", "gfx3"}, {"it", "gfx3"}, {"pl", "gfx4"},
                              {"pt", "gfx4"}, {"es", "gfx4"}, {"ro", "gfx5"}};

constexpr double LOGO_Y = 95;
// From the foot of the stage.
constexpr double LONE_MAKE_HEIGHT = 80, MAKE_HEIGHT = 100, RACE_HEIGHT = 40;
constexpr Point SHOP_SPARKLE{30, 35};
/// How far the privacy link reaches beyond the top left corner.
constexpr Point LINK_OVERHANG{20, 10};

// Counterpart of `_placeSkeleton`, which leaves a skeleton hidden and already on the clock.
void showPlaying(ArmatureWrapper& skeleton) {
    skeleton.sp()->setVisible(true);
    skeleton.gotoAndPlay("anim");
}

}  // namespace

// The order matters: `_showShopButton` uses both the shop button's spring and its sparkle, so it
// comes last.
void Title::initScreen() {
    CustomScreenBase::initScreen();
    _createBg();
    _createLogo();
    _createButtons();
    _createPPLink();
    _createCharacters();
    _createShopButton();
    _createSparkles();
    _showShopButton();
}

void Title::_createBg() {
    const auto bg = add<Container>();
    const auto left = bg->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx"), "bg_left"));
    // The halves overlap by one unit, so that no gap shows between them.
    bg->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx2"), "bg_right"))->setX(left->width() - 1);
    // Centres the picture even if it is wider than the screen: 1100 on a screen of 960 starts at
    // -70.
    bg->setX((screenW - bg->width()) / 2);
}

void Title::_createLogo() {
    const LogoPicture* picture = std::ranges::find(LOGOS, Translation::inst().LANGUAGE, &LogoPicture::language);
    // A code that is not in the table, such as "de", gets the English logo from "gfx3".
    if (picture == std::end(LOGOS)) picture = LOGOS;
    _logo = addChild(
        AssetCreator::createImageFromAtlas(_atlas(picture->atlas), fmt::format("logo_{}", picture->language), true));
    _logo->setPosition(screenW / 2, LOGO_Y);
    _logo->setTouchable(false);
}

void Title::_createButtons() {
    const bool canRace = _userData.isCarData();
    // Alone, the button stands 80 above the foot; with the race button below it at 40, it moves up
    // to 100.
    _makeButton = _createButton(Translation::TITLE_MAKE, "make_button", canRace ? MAKE_HEIGHT : LONE_MAKE_HEIGHT);
    _makeButton->addEventListener(TranslationDisplay::CLICK, this, &Title::_onMake);
    _makeSpringIn.emplace(*_makeButton, *juggler);
    // From here on the race button and its spring stay empty, so their users test for them.
    if (!canRace) return;
    _raceButton = _createButton(Translation::TITLE_RACE, "race_button", RACE_HEIGHT);
    _raceButton->addEventListener(TranslationDisplay::CLICK, this, &Title::_onRace);
    _raceSpringIn.emplace(*_raceButton, *juggler);
}

std::shared_ptr<TranslationDisplay> Title::_createButton(const NamedText& text, const std::string& picture,
                                                         double heightAboveFoot) {
    const TranslationDisplayConfig config{.text = text,
                                          .arabicId = text.id,
                                          .atlas = _atlas("gfx"),
                                          .textureId = picture,
                                          .padding = 40,
                                          .xOffset = -10,
                                          .firstRegionSize = 125,
                                          .secondRegionSize = 50,
                                          .fontSize = 40,
                                          .color = 0x775E49,
                                          .nudgeTextY = 5};
    auto button = add<TranslationDisplay>(textureAtlases, config);
    button->setPosition(screenW / 2, screenH - heightAboveFoot);
    button->setIsButton(true);
    return button;
}

void Title::_createPPLink() {
    const NamedText& text = Translation::SETTINGS_PRIVACY;
    const TranslationDisplayConfig config{.text = text,
                                          .arabicId = text.id,
                                          .atlas = _atlas("gfx"),
                                          .textureId = "button",
                                          .firstRegionSize = 116,
                                          .secondRegionSize = 30,
                                          .fontSize = 16,
                                          .letterSpacing = -1,
                                          .leading = 0,
                                          .nudgeTextX = 5};
    _ppButton = add<TranslationDisplay>(textureAtlases, config);
    _ppButton->setIsButton(true);
    _ppButton->addEventListener(TranslationDisplay::CLICK, this, &Title::_onPP);
    _placePPLink();
}

void Title::_placePPLink() {
    // A link of 120 by 40 is put at (40, 10), so its left edge lies at -20 and its top at -10. The
    // position depends on the size, so it must be set again whenever the text changes.
    _ppButton->setPosition(Point{_ppButton->width() / 2, _ppButton->height() / 2} - LINK_OVERHANG);
}

void Title::_createCharacters() {
    for (const auto& [name, place] :
         {std::pair{"characters-left", Point{0, screenH}}, {"characters_right", {screenW, screenH / 2}}}) {
        const auto group = _getSkeletonByName(name);
        _placeSkeleton(*group, place);
        showPlaying(*group);
    }
}

void Title::_createShopButton() {
    _shopButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), "shop"));
    _shopButton->setY(screenH - _shopButton->height());
    _shopButton->addEventListener(Button::TRIGGERED, this, &Title::_onShop);
    _shopSpringIn.emplace(*_shopButton, *juggler);
}

void Title::_createSparkles() {
    _sparkle = _getSkeletonByName("sparkle_burst_loop");
    // A copy, so that the two sparkles can be placed and played independently.
    _shopSparkle = _cloneArmatureWrapper(*_sparkle, "shopSparkle");
    _placeSkeleton(*_sparkle, {screenW / 2, screenH - LONE_MAKE_HEIGHT});
    _placeSkeleton(*_shopSparkle, {SHOP_SPARKLE.x, screenH - SHOP_SPARKLE.y});
}

void Title::_placeSkeleton(ArmatureWrapper& skeleton, Point at) {
    const auto display = addChild(skeleton.sp());
    display->setPosition(at);
    // The skeletons lie over buttons and must let touches through.
    display->setTouchable(false);
    display->setVisible(false);
    juggler->add(&skeleton);
}

void Title::_showShopButton() {
    // Without coins the spring is never started, and `enable` keeps the button hidden as well.
    if (_userData.coinsCollected() <= 0) return;
    _shopSpringIn->start();
    // The sparkle draws attention to the shop only as long as it has not been unlocked; `_onShop`
    // records that.
    if (!_userData.hasShopUnlocked()) showPlaying(*_shopSparkle);
}

void Title::runScreen() {
    CustomScreenBase::runScreen();
    // Until the terms are accepted only the popup opens; `_menuAction` makes up for the start when
    // the answer comes.
    _userData.accepted() ? _startScreenRunning() : _openAcceptPopup();
}

void Title::_startScreenRunning() {
    _requestConfigMenu();
    _makeSpringIn->start();
    if (_raceSpringIn) _raceSpringIn->start();
    playSndById("music");
    if (!_userData.startedApp()) showPlaying(*_sparkle);
}

// `_pauseFor` and `_resume` call this, so the buttons vanish under a popup and return after it.
// The shop button returns only if there are coins.
void Title::enable(bool on) {
    _makeButton->setVisible(on);
    if (_raceButton) _raceButton->setVisible(on);
    _ppButton->setVisible(on);
    _shopButton->setVisible(on && _userData.coinsCollected() > 0);
}

void Title::_requestConfigMenu() { _configMenu({App::MENU_SETTINGS}); }

void Title::_menuAction(const std::string& action) {
    // Does the start that `runScreen` held back; the base then resumes the screen and records the
    // acceptance.
    if (action == App::MENU_ACCEPT) _startScreenRunning();
    CustomScreenBase::_menuAction(action);
}

void Title::_updateLanguage() {
    // The logo is a picture for one language, so it is made anew, while the buttons keep their
    // objects and listeners and only get new text.
    _logo->dispose();
    _createLogo();
    _ppButton->updateText(Translation::SETTINGS_PRIVACY);
    _placePPLink();
    _makeButton->updateText(Translation::TITLE_MAKE);
    if (_raceButton) _raceButton->updateText(Translation::TITLE_RACE);
}

void Title::_onRace() { navigateWithoutTransition(App::SCREEN_GALLERY); }

void Title::_onShop() {
    // Recorded before leaving, so the shop's sparkle does not play on the next visit.
    _userData.shopUnlocked();
    navigateWithoutTransition(App::SCREEN_SHOP);
}

void Title::_onPP() { navigateWithoutTransition(App::SCREEN_WEB_PRIVACY); }

}  // namespace game
