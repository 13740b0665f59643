/*
 * Lays out the two-part background, the instructions and the track and difficulty buttons, and
 * passes the finished choice on to the race. The selection stores the track itself; this screen
 * stores the rest when SELECT_LEVEL arrives, then navigates.
 */
#include "game/screens/level/level_screen.h"

#include "framework/sprites/asset_creator.h"
#include "game/screens/registration.h"

namespace game {
namespace {

constexpr double PANEL_BELOW_CENTRE = 30;

}  // namespace

void registerLevel() { registerScreen<LevelScreen>("LevelScreen"); }

void LevelScreen::initScreen() {
    _requestConfigMenu();

    const auto background = add<Container>();
    const auto left = background->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx"), "bg_left"));
    // The right half starts one pixel inside the left one, so no gap shows between them.
    background->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx2"), "bg_right"))->setX(left->width() - 1);
    // Centred only now, as the width has to count both halves.
    background->setX((screenW - background->width()) / 2);

    _transPanel = addChild(makeInstructionPanel(atlases(), "gfx", Translation::LEVEL_INSTRUCTIONS));
    _levelSelection = add<level::LevelSelection>(atlases(), *juggler);
    // The track buttons lie around x 0 of the selection, so its x is the middle of the screen,
    // while its y has to allow for the height.
    _levelSelection->setPosition(screenW / 2, (screenH - _levelSelection->height()) / 2 + PANEL_BELOW_CENTRE);
    _levelSelection->addEventListener(level::LevelSelection::SELECT_LEVEL, this, &LevelScreen::_onSelectLevel);
}

void LevelScreen::runScreen() {
    CustomScreenBase::runScreen();
    playSndById("music");
}

void LevelScreen::enable(bool on) {
    CustomScreenBase::enable(on);
    _levelSelection->enable(on);
}

void LevelScreen::_requestConfigMenu() {
    _configMenu({ApplicationStatics::MENU_SETTINGS, ApplicationStatics::MENU_HOME});
}

void LevelScreen::_updateLanguage() {
    _transPanel->updateText(Translation::LEVEL_INSTRUCTIONS);
    _levelSelection->updateLanguage();
}

void LevelScreen::_onSelectLevel(int level) {
    auto& selections = ApplicationStatics::inst();
    // The level and its speed are stored before navigating, so that they are in place when the
    // race screen starts.
    selections.SELECTED_LEVEL = level;
    selections.MAX_MOVE_PER_UPDATE = ApplicationStatics::levelRules(level).speed;
    CustomUserData::inst().raced();
    navigateWithoutTransition(ApplicationStatics::SCREEN_RACE);
}

}  // namespace game
