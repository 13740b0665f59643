/*
 * Runs one visit to the flying game as a chain of events. After a delay the intro plays; its
 * COMPLETE event discards it and puts the world and the counter on stage, and END_GAME turns the
 * count into coins and shows the results. On the first visits ALLOWING_TOUCH breaks into this with
 * a practice: the screen is paused and touches drive the help panel until it sends DONE. World and
 * help panel are built in advance, but join the tree only when their turn comes.
 */
#include "game/screens/bonus/bonus_game_screen.h"

#include "game/screens/bonus/bonus_title_screen.h"
#include "game/screens/registration.h"

namespace game {
namespace {

using App = ApplicationStatics;
using bonus::BonusGame;

constexpr int PRACTICE_VISITS = 3;
constexpr double INTRO_DELAY = 1;
constexpr double COIN_SOUND_GAP = 0.2;
constexpr double COUNTER_DIGITS_OFFSET = -7;
constexpr double COUNTER_Y = 4;
constexpr Point SPARKLE_FROM_CENTRE{30, 0};

}  // namespace

void BonusGameScreen::initScreen() {
    _requestConfigMenu();
    _createWorld();

    _intro = add<bonus::IntroAnim>(screenW, atlases(), _getAllSkeletons(), *juggler);
    _intro->addEventListener(bonus::IntroAnim::COMPLETE, this, &BonusGameScreen::_startWorld);

    _helpPanel = make<bonus::HelpPanel>(screenW, screenH, atlases(), _getAllSkeletons());
    _helpPanel->addEventListener(bonus::HelpPanel::DONE, this, &BonusGameScreen::_endPractice);

    _counter = add<race::Counter>(_atlas("gfx"), *juggler, COUNTER_DIGITS_OFFSET, true);
    _counter->setPosition((screenW - _counter->width()) / 2, COUNTER_Y);
    _counter->setName("counter");
}

void BonusGameScreen::_createWorld() {
    CustomUserData& userData = CustomUserData::inst();
    // The stored number is read before this visit is recorded, so 0, 1 and 2 still give a practice
    // and 3 does not.
    const bool showHelp = userData.viewedBonusHelp() < PRACTICE_VISITS;
    if (showHelp) userData.bonusHelpViewed();

    _game = make<BonusGame>(screenW, screenH, atlases(), _getAllSkeletons(), *juggler, showHelp);
    _game->addEventListener(App::PLAY_SOUND, this, &BonusGameScreen::_onPlaySound);
    // _counter is still null at this point, because initScreen makes it after the world. The
    // lambda looks it up only when a star is collected.
    _game->addEventListener(BonusGame::STAR_COLLECTED, this, [this] { _counter->increase(); });
    _game->addEventListener(BonusGame::OFF_RAMP, this, [this] { stopSndById("trolley"); });
    _game->addEventListener(BonusGame::IN_AIR, this, [this] { playSndById("music"); });
    _game->addEventListener(BonusGame::END_GAME, this, &BonusGameScreen::_endGame);
    if (showHelp) _game->addEventListener(BonusGame::ALLOWING_TOUCH, this, &BonusGameScreen::_startPractice);
}

void BonusGameScreen::runScreen() {
    CustomScreenBase::runScreen();
    juggler->delayCall(this, INTRO_DELAY, &BonusGameScreen::_startIntro);
}

// While the practice is on stage, a call to switch on pauses the screen again instead. Switching
// off always goes through, which _startPractice needs. _results stays null until the flight has
// ended.
void BonusGameScreen::enable(bool on) {
    // A popup that closes resumes the screen, but the practice beneath it is not over yet.
    if (on && _practising()) return pauseScreen(true);
    if (_results) _results->enable(on);
    _game->enable(on);
}

void BonusGameScreen::_requestConfigMenu() { _configMenu({App::MENU_SETTINGS, App::MENU_HOME}); }

void BonusGameScreen::_updateLanguage() {
    _game->updateLanguage();
    _helpPanel->updateLanguage();
}

void BonusGameScreen::_dispose() {
    // These two are children for only a part of the visit.
    if (_game) _game->dispose();
    if (_helpPanel) _helpPanel->dispose();
    CustomScreenBase::_dispose();
}

void BonusGameScreen::_startIntro() {
    _intro->start();
    playSndById("trolley");
}

void BonusGameScreen::_startWorld() {
    // Leaves _intro null, so that the member no longer leads to the disposed intro.
    std::exchange(_intro, nullptr)->dispose();
    addChild(_game)->start();
    // The counter follows the world, so that it is drawn in front of it.
    addChild(_counter)->show();
}

void BonusGameScreen::_onPlaySound(const std::string& id) {
    if (id == "coin") {
        // The delayed call does nothing itself and serves only as a timer. With coins at 0, 0.1
        // and 0.25 seconds, the first sounds, the second is silent and does not lengthen the gap,
        // and the third sounds again.
        if (_coinGate.running()) return;
        _coinGate = juggler->delayCall(this, COIN_SOUND_GAP, [] {});
    }
    playSndById(id);
}

void BonusGameScreen::_startPractice() {
    addChild(_helpPanel)->start();
    addEventListener(TOUCH, this, &BonusGameScreen::_onTouch);
    enable(false);
    pauseScreen(true);
}

void BonusGameScreen::_onTouch(const Touch& touch) {
    if (!_practiceFinger.follows(touch)) return;
    if (touch.phase == TouchPhase::Began) _helpPanel->touchBegan();
    if (touch.over()) _helpPanel->touchEnded();
}

void BonusGameScreen::_endPractice() {
    removeEventListener(TOUCH, this, &BonusGameScreen::_onTouch);
    // The finger may still be down when the practice ends, and with the listener gone its lift no
    // longer arrives here, so it has to be let go explicitly.
    _practiceFinger.release();
    _helpPanel->stop();
    // This must come before enable(): _practising() looks at the panel's parent, and with the
    // panel still on stage enable() would pause the screen again.
    _helpPanel->removeFromParent();
    pauseScreen(false);
    enable();
}

void BonusGameScreen::_endGame() {
    _counter->hide();
    _game->stop();
    // The fraction is dropped: if the divider were 10, a count of 57 would earn 5 coins.
    const int coinsEarned = _counter->count() / App::BONUS_GAME_COIN_DIVIDER;
    // Paid in before the results are made, because _createResults reads the collected total from
    // the same user data.
    CustomUserData::inst().addCoins(coinsEarned);
    _createResults(coinsEarned);
}

void BonusGameScreen::_createResults(int coinsEarned) {
    using bonus::Results;
    _results = add<Results>(App::inst().CURRENT_CHARACTER, CustomUserData::inst().coinsCollected(), coinsEarned,
                            _counter->count(), atlases(), *juggler);
    _results->setPosition((screenW - _results->width()) / 2, (screenH - _results->height()) / 2);
    _results->addEventListener(Results::MAKE, this, [this] { _makeNewCar(); });
    _results->addEventListener(Results::REPLAY, this, [this] { navigateWithoutTransition(App::SCREEN_LEVEL); });
    _results->addEventListener(Results::SPARKLE, this, &BonusGameScreen::_highlightScore);
}

void BonusGameScreen::_highlightScore() {
    const auto sparkle = _getSkeletonByName("sparkle_burst");
    const auto display = addChild(sparkle->sp());
    display->setPosition(Point{screenW, screenH} / 2 + SPARKLE_FROM_CENTRE);
    // The burst is added in front of the results, so it must let touches through to them.
    display->setTouchable(false);
    display->setVisible(true);
    sparkle->play();
}

void registerBonus() {
    registerScreen<BonusTitleScreen>("BonusTitleScreen");
    registerScreen<BonusGameScreen>("BonusGameScreen");
}

}  // namespace game
