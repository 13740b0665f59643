/*
 * Runs one race from preparation to the end panel. `initScreen` builds everything with input off,
 * `runScreen` shows the help if needed and starts the countdown, and the end of the lights'
 * animation starts the race. From there the race's events lead on: its places bring `_scoreGame`,
 * and its completion brings `_createResults`. `_phase` is shared by all these steps and decides
 * whether swipes, coins, sounds and the pause menu count.
 */
#include "game/screens/race/race_screen.h"

#include "framework/audio/snd_mgr.h"
#include "framework/utils/array_utils.h"
#include "game/data/ads_manager.h"
#include "game/screens/registration.h"
#include "platform/core/log.h"

namespace game {
namespace {

using namespace race;

// From the centre of the screen.
constexpr Point RACE_OFFSET{0, 15};
constexpr Point SPARKLE_OFFSET{20, 20};

constexpr double RACE_DEGREES = 5;
constexpr double COUNTER_Y = 4;
constexpr double POINTER_DELAY = 0.5;
constexpr double LIGHTS_DELAY = 3;

/// The player, and as many others as the level asks for.
std::vector<std::string> pickRacers(const std::string& player) {
    // The player's character may be among the shuffled ones, so it is erased before it goes in
    // front and cannot race twice. With "grumbo" as the player and a level for three, the result
    // is "grumbo" and the first two of the five others.
    auto racers = ArrayUtils::randomise(SoapBox::opponents());
    std::erase(racers, player);
    racers.insert(racers.begin(), player);
    racers.resize(ApplicationStatics::levelRules(ApplicationStatics::inst().SELECTED_LEVEL).players);
    return racers;
}

}  // namespace

void registerRace() { registerScreen<RaceScreen>("RaceScreen"); }

void RaceScreen::initScreen() {
    _requestConfigMenu();
    const auto car = CustomUserData::inst().car(ApplicationStatics::inst().RACING_CAR_INDEX);
    // Leaves `_race` null, which `runScreen` takes as the sign to go to the gallery. The other
    // methods that can be called in this state test for null too.
    if (!car) return log::error("ERROR : RaceScreen : initScreen > there is no car data so going to gallery");

    const RaceAssets assets = _assets();
    _characters = pickRacers(car->character);
    _createRace(assets);
    // Comes after the race, from which it takes the finish line and the progress events.
    _createProgress(assets);
    _createCounter();
    _createLights(assets);
    _createSparkles(assets);
    // Input stays off until the lights have finished.
    enable(false);
}

void RaceScreen::_requestConfigMenu() { _configMenu({ApplicationStatics::MENU_PAUSE}, true, true); }

void RaceScreen::_createRace(const RaceAssets& assets) {
    _race = add<Race>(_characters, assets);
    _race->setName("race");
    _race->setPosition(_centre() + RACE_OFFSET);
    _race->setDegrees(RACE_DEGREES);
    _race->addEventListener(ApplicationStatics::PLAY_SOUND, this, &RaceScreen::_onPlaySound);
    // The race sends this one first and the completion two seconds later, so `_position` is set
    // when the results panel reads it.
    _race->addEventListener(Race::TRACK_POSITIONS, this, &RaceScreen::_scoreGame);
    _race->addEventListener(Race::GAME_COMPLETE, this, &RaceScreen::_createResults);
}

void RaceScreen::_createProgress(const RaceAssets& assets) {
    const auto progress = add<Progress>(_characters, assets);
    progress->finishLinePosition = _race->finishLinePosition();
    // The bar hangs from its top centre, so half the screen's width centres it without regard to
    // its own width.
    progress->setPosition(screenW / 2, screenH - progress->height());
    _race->addEventListener(Race::PROGRESS_UPDATE, progress.get(), &Progress::update);
}

void RaceScreen::_createCounter() {
    _counter = add<Counter>(_atlas("gfx"), *juggler);
    _counter->setName("counter");
    _counter->setPosition((screenW - _counter->width()) / 2, COUNTER_Y);
    _race->addEventListener(Race::COIN_COLLECTED, this, [this] {
        if (_phase == Phase::Racing) _counter->increase();  // one met beyond the finish is not paid
    });
}

void RaceScreen::_createLights(const RaceAssets& assets) {
    _lights = &assets.skeleton("lights");
    const auto display = addChild(_lights->sp());
    display->setPosition(screenW / 2, 0);
    display->setVisible(true);
    _lights->armature().addEventListener(Armature::COMPLETE, this, &RaceScreen::_onLightsComplete);
    _skeletonAudio.addListeners(_lights->armature());
}

void RaceScreen::_createSparkles(const RaceAssets& assets) {
    _sparkleScore = &assets.skeleton("sparkle_burst");
    // Placed now but not yet added to the screen; `_highlightScore` does that when the purse
    // begins to roll.
    _sparkleScore->sp()->setPosition(_centre() + SPARKLE_OFFSET);
    _sparkleScore->sp()->setTouchable(false);
}

void RaceScreen::runScreen() {
    CustomScreenBase::runScreen();
    // Set before the check for a race below, so `pausing` no longer takes the screen for one that
    // is being built.
    _phase = Phase::Waiting;
    ++ApplicationStatics::inst().RACE_FOR_VIDEO_ADS_COUNT;
    AdsManager::inst().requestVideo();
    if (!_race) return navigateWithoutTransition(ApplicationStatics::SCREEN_GALLERY);

    playSndById("ambience");
    if (!CustomUserData::inst().viewedRaceHelp()) return _showHelp();
    _prepRace();
}

void RaceScreen::_showHelp() {
    // Noted when the panel opens and not when it closes, so leaving the screen half way through
    // the help still counts as having seen it.
    CustomUserData::inst().raceHelpViewed();
    _helpPanel = add<HelpPanel>(_assets());
    _helpPanel->addEventListener(HelpPanel::CLOSE, this, &RaceScreen::_onHelpPanelEvent);
    _helpPanel->start();
}

void RaceScreen::_onHelpPanelEvent() {
    _helpPanel->stop();
    // The race is prepared once for each close event, so a second one must not get through: it
    // would start the countdown again.
    _helpPanel->removeEventListener(HelpPanel::CLOSE, this);
    _helpPanel->removeFromParent();
    _prepRace();
}

void RaceScreen::_prepRace() {
    // The hand is created 0.1 seconds after the race is built, and this longer delay gives it time
    // to be there.
    juggler->delayCall(_race.get(), POINTER_DELAY, &Race::playPointer);
    playSndById("crowd_start");
    // Nothing else starts the race: the end of this animation calls `_onLightsComplete`.
    juggler->delayCall(_lights.get(), LIGHTS_DELAY, &ArmatureWrapper::play);
}

void RaceScreen::_onLightsComplete() {
    // One countdown starts one race, whatever the animation does afterwards.
    _lights->armature().removeEventListener(Armature::COMPLETE, this);
    // Has to come before `enable(true)`, which switches the swipes on only in this phase.
    _phase = Phase::Racing;
    _race->start();
    _counter->show();
    enable(true);
    playSndById("music");
}

void RaceScreen::_onPlaySound(const std::string& id) {
    // One car pushing another bumps in every frame, which would buzz and take all the mixer's channels.
    const bool stillBumping = id == MoveManager::BUMP_SOUND && SndMgr::inst().isPlaying(id);
    if (_phase != Phase::Finished && !stillBumping) playSndById(id);
}

void RaceScreen::_scoreGame(int place) {
    _position = place;
    // From here on coins no longer count and the race's sounds are dropped, though the racers are
    // still driving behind the panel.
    _phase = Phase::Finished;
    enable(false);
    _counter->hide();
    // Paid in before the results panel is made, which expects a purse that already holds them: 50
    // coins and 12 from the race are passed on as 62 and 12.
    CustomUserData::inst().addCoins(_counter->count());
    if (place == 0) CustomUserData::inst().wonRace();
}

void RaceScreen::_createResults() {
    _results = add<Results>(_characters.front(), _position, CustomUserData::inst().coinsCollected(), _counter->count(),
                            _assets());
    // The panel's origin is its top left, so it can be centred only once it is built and its size
    // is known.
    _results->setPosition((screenW - _results->width()) / 2, (screenH - _results->height()) / 2);
    _results->addEventListener(Results::NEXT, this,
                               [this] { navigateWithoutTransition(ApplicationStatics::SCREEN_RESULTS); });
    _results->addEventListener(Results::HOME, this, [this] { _leaveByAdvertOr(ApplicationStatics::SCREEN_TITLE); });
    _results->addEventListener(Results::REPLAY, this, [this] { _leaveByAdvertOr(ApplicationStatics::SCREEN_LEVEL); });
    _results->addEventListener(Results::SPARKLE, this, &RaceScreen::_highlightScore);
    playSndById("popup");
}

void RaceScreen::_highlightScore() {
    addChild(_sparkleScore->sp())->setVisible(true);
    _sparkleScore->play();
}

void RaceScreen::_leaveByAdvertOr(const std::string& id) {
    // A video that is ready takes the place of the screen asked for. The winner's way on does not
    // come through here.
    navigateWithoutTransition(AdsManager::inst().isVideo() ? ApplicationStatics::SCREEN_VIDEO_REWARD : id);
}

// The results and the race may not exist yet, or at all. After the finish, switching on brings
// back the panel's buttons but not the swipes, because the phase is no longer `Racing`.
void RaceScreen::enable(bool on) {
    if (_results) _results->enable(on);
    if (_race) _race->enable(on && _phase == Phase::Racing);
    CustomScreenBase::enable(on);
}

void RaceScreen::pausing() {
    CustomScreenBase::pausing();
    // Before it runs or once it is leaving, the popup's tint would be left over the next screen.
    if (_phase != Phase::Building && !_leaving()) _menuAction(ApplicationStatics::MENU_SIMPLE_PAUSE);
}

void RaceScreen::_dispose() {
    if (_race) _race->dispose();  // while the animations that it borrowed are still there
    CustomScreenBase::_dispose();
}

}  // namespace game
