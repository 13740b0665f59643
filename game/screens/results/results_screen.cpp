/*
 * Runs the prize-giving as a chain of delayed calls: `runScreen` pays the win and times the
 * trophy, the trophy times the blueprint, and the blueprint times the next button. `initScreen`
 * must have built the layers, counter and sparkles before that chain starts. The blueprint's
 * movement and the panel's text both come from the saved number of wins, which is read afresh at
 * each use.
 */
#include "game/screens/results/results_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/data/ads_manager.h"
#include "game/screens/registration.h"

namespace game {
namespace {

constexpr int LAST_BODY_WON_AT = 12;
constexpr double BEAT_SECONDS = 1;
constexpr double TROPHY_SCALE = 0.9;
constexpr double COUNTER_MARGIN = 4;
constexpr double NEXT_MARGIN = 5;
constexpr Point SPARKLE_FROM_CORNER{-35, -35};
constexpr Point HINT_FROM_BOTTOM{35, 40};

BodyProgress progress() { return BodyProgress::after(CustomUserData::inst().racesWon()); }

void showAndPlay(ArmatureWrapper& sparkle) {
    sparkle.sp()->setVisible(true);
    sparkle.gotoAndPlay("anim");
}

}  // namespace

void registerResults() { registerScreen<ResultsScreen>("ResultsScreen"); }

BodyProgress BodyProgress::after(int racesWon) {
    constexpr NamedText TEXTS[]{Translation::RESULTS_WON_1, Translation::RESULTS_WON_2, Translation::RESULTS_WON_3};
    // The test is strict: twelve wins still go on to the lines below, and thirteen is the first
    // count that gets `bluprint_all`.
    if (racesWon > LAST_BODY_WON_AT) return {"bluprint_all", Translation::RESULTS_WON_ALL};
    // This screen follows a win, so at least one third of the first blueprint is drawn.
    const auto [body, third] =
        std::div(std::max(racesWon - 1, CustomUserData::WINS_PER_BODY), CustomUserData::WINS_PER_BODY);
    return {fmt::format("bluprint{}_{}", body + 1, third + 1), TEXTS[third]};
}

void ResultsScreen::initScreen() {
    _requestConfigMenu();

    // The order in which children are added is the order in which they are drawn, so this layer
    // must come before the background and the blueprint's after it.
    _trophyLayer = add<Container>();
    const auto background = add<Container>();
    background->setX(screenW / 2);
    const auto left = background->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx"), "bg_left"));
    left->setX(-left->width());
    // One unit of overlap with the left half, which ends at the container's origin, keeps a gap
    // from showing in the middle.
    background->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx2"), "bg_right"))->setX(-1);
    _blueprintLayer = add<Container>();

    _transPanel = addChild(makeInstructionPanel(atlases(), "gfx2", progress().text));
    // The counter starts from the saved purse before the win is paid, so that it can roll up by
    // the prize afterwards.
    _counter = add<results::Counter>(_atlas("gfx"), *juggler, CustomUserData::inst().coinsCollected());
    _counter->setName("counter");
    _counter->setPosition(screenW - _counter->width() - COUNTER_MARGIN, screenH - _counter->height() - COUNTER_MARGIN);

    _nextButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), "next_btn"));
    _nextButton->setPosition((screenW - _nextButton->width()) / 2, screenH - _nextButton->height() - NEXT_MARGIN);
    _nextButton->addEventListener(Button::TRIGGERED, this, &ResultsScreen::_onNext);
    _nextSpringIn.emplace(*_nextButton, *juggler);
    _addSparkles();
}

void ResultsScreen::_addSparkles() {
    const auto place = [this](const std::shared_ptr<ArmatureWrapper>& sparkle, Point at) {
        const auto display = addChild(sparkle->sp());
        display->setPosition(at);
        // Sparkles wait unseen until `showAndPlay`, and they let touches through to whatever lies
        // beneath.
        display->setVisible(false);
        display->setTouchable(false);
        return sparkle;
    };
    const auto loop = _getSkeletonByName("sparkle_burst_loop");
    const double hintY = screenH - HINT_FROM_BOTTOM.y;
    // On a screen of 960 by 640 the burst sits at (925, 605), and the two loops at (515, 600) and
    // (445, 600).
    _sparkle = place(_getSkeletonByName("sparkle_burst"), Point{screenW, screenH} + SPARKLE_FROM_CORNER);
    // The two hints are on show together, so each needs a clone with its own display object.
    _sparkleHome = place(_cloneArmatureWrapper(*loop, "homeSparkle"), {screenW / 2 + HINT_FROM_BOTTOM.x, hintY});
    _sparkleReplay = place(_cloneArmatureWrapper(*loop, "replaySparkle"), {screenW / 2 - HINT_FROM_BOTTOM.x, hintY});
}

void ResultsScreen::runScreen() {
    CustomScreenBase::runScreen();
    juggler->delayCall(this, BEAT_SECONDS, &ResultsScreen::_showTrophy);
    playSndById("music");

    // The menu's legal pages lead back to a screen that is built anew, for a win that has been paid.
    const bool returning = appData.previousScreen == ApplicationStatics::SCREEN_WEB_TERMS_OF_USE ||
                           appData.previousScreen == ApplicationStatics::SCREEN_WEB_PRIVACY;
    // Coming back from a legal page replays the show but must not add the coins a second time. The
    // counter then simply shows the saved total.
    if (!returning) _payForWin();
}

void ResultsScreen::_payForWin() {
    // The save data and the counter are raised by the same amount, so the number on show ends at
    // the saved purse.
    CustomUserData::inst().addCoins(ApplicationStatics::COINS_PER_RACE_WIN);
    _counter->addCount(ApplicationStatics::COINS_PER_RACE_WIN);
    showAndPlay(*_sparkle);
}

void ResultsScreen::_showTrophy() {
    const auto trophy = _getSkeletonByName("characters/" + ApplicationStatics::inst().CURRENT_CHARACTER);
    trophy->sp()->scaleBy(TROPHY_SCALE);
    _raise(*trophy, *_trophyLayer);
    trophy->gotoAndPlay("anim");
    playSndById("trophy");
    playSndById("crowd");
    juggler->delayCall(this, BEAT_SECONDS, &ResultsScreen::_showBlueprint);
}

void ResultsScreen::_showBlueprint() {
    const auto blueprint = _getSkeletonByName("bluprint");
    _raise(*blueprint, *_blueprintLayer);
    // Listeners are attached before the movement starts, so that sound events in its first frames
    // are not missed.
    _skeletonAudio.addListeners(blueprint->armature());
    blueprint->gotoAndPlay(progress().movement);
    playSndById("popup");
    juggler->delayCall(this, BEAT_SECONDS, &ResultsScreen::_showNext);
}

void ResultsScreen::_raise(const ArmatureWrapper& animation, Container& layer) const {
    const auto display = layer.addChild(animation.sp());
    display->setPosition(screenW / 2, screenH);
    display->setVisible(true);
}

void ResultsScreen::_showNext() {
    // Set before the button springs in, so that a later `enable(true)` brings the button back
    // instead of hiding it.
    _nextOffered = true;
    _nextSpringIn->start();
    playSndById("popup");
    // The hints are for players who have not yet pressed next on this screen; `_onNext` records
    // that press in the save data.
    if (CustomUserData::inst().hasMovedFromResults()) return;
    showAndPlay(*_sparkleHome);
    showAndPlay(*_sparkleReplay);
}

void ResultsScreen::_onNext() {
    CustomUserData::inst().movedFromResults();
    navigateWithoutTransition(AdsManager::inst().isVideo() ? ApplicationStatics::SCREEN_VIDEO_REWARD
                                                           : ApplicationStatics::SCREEN_BONUS_TITLE);
}

void ResultsScreen::enable(bool on) {
    CustomScreenBase::enable(on);
    // Until `_showNext` has run, enabling the screen keeps the button hidden, so the player cannot
    // leave ahead of the show.
    _nextButton->setVisible(on && _nextOffered);
}

void ResultsScreen::_requestConfigMenu() { _configMenu({ApplicationStatics::MENU_SETTINGS}); }

// Only the panel's text is replaced; a blueprint that is already playing goes on.
void ResultsScreen::_updateLanguage() { _transPanel->updateText(progress().text); }

}  // namespace game
