/*
 * Brings up and swaps screens on stacked layers. At the start the underlay, the overlay and the
 * first screen are built one after another: each load ends in _onAssetsLoaded, which creates the
 * screen that _nextToBuild picks, and its EVT_INITIALIZED asks for the next load. A change points
 * the current seat at the new descriptor, waits for a delay or a transition, loads, and only then
 * disposes of the old screen. The new one runs when it is initialized and the minimum loading time
 * is over, whichever comes last.
 */
#include "framework/screens/screen_mgr.h"

#include "framework/app/app_data.h"
#include "framework/app/assets.h"
#include "framework/audio/snd_mgr.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/memory.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"

namespace framework {
namespace {

/// Long enough for the loading clip, and the released button, to be seen first.
constexpr double STOP_DELAY = 0.05;
// Longer than STOP_DELAY, so that without a transition the stage is already stopped when
// _loadTarget looks at it.
constexpr double LOAD_DELAY = 0.1;

std::shared_ptr<ScreenData> readDescriptor(const std::string& fileName) {
    auto data = make<ScreenData>();
    data->synchronousLoadXML(pathWithin(Statics::SCREEN_XML_FOLDER, fileName));
    return data;
}

void allowTouches(bool allowed) {
    Stage::inst().setTouchable(allowed);
    clipLayer().setTouchable(allowed);
    if (!allowed) Stage::inst().touchProcessor().cancelTouches();
}

}  // namespace

// The layers are stacked in the order in which they are added, and that follows the order of the
// members in the class, not of this list; moving a member would change which layer is on top.
ScreenMgr::ScreenMgr(Container& content, std::shared_ptr<ITransitionFactory> transitions,
                     std::shared_ptr<LoadingClip> loadingClip)
    : _underlay{content.add<Container>()},
      _current{content.add<Container>()},
      _overlay{content.add<Container>()},
      _transitionLayer(content.add<Container>()),
      _transitionFactory(std::move(transitions)),
      _loadingMessage(std::move(loadingClip)) {
    if (_loadingMessage) _createLoadingMessage();
    if (Statics::inst().IDE) return;
    Device::inst().addEventListener(Device::ACTIVATE, this, &ScreenMgr::_onActivate);
    Device::inst().addEventListener(Device::DEACTIVATE, this, &ScreenMgr::_onDeactivate);
}

void ScreenMgr::_createLoadingMessage() {
    const AppData& app = AppData::inst();
    _loadingMessage->setPosition(app.stageW / 2.0, app.stageH / 2.0);
    _loadingMessage->setTouchable(false);
    Node& bg = *_loadingMessage->child("bg");
    bg.setHeight(app.stageH);
    // Keeps the proportions, and only a background that is still too narrow gets stretched: 400 by
    // 300 on a stage of 1000 by 600 becomes 800 by 600, then 1000 by 600.
    bg.setScaleX(bg.scaleY());
    if (bg.width() < app.stageW) bg.setWidth(app.stageW);
}

void ScreenMgr::readData(const XmlNode& document) {
    if (const auto prefix = document.find("screens")) _screenFactory = ScreenFactory(std::string(*prefix));
    Stage::inst().setShowsStats(document.find("stats") == "true");
    _screens.clear();
    for (const XmlNode* entry : document.elements()) {
        const auto data = readDescriptor(entry->text());
        // An underlay or overlay stays out of _screens, so it cannot be navigated to, and a later
        // entry of the same kind replaces an earlier one.
        if (data->isUnderlay || data->isOverlay) {
            (data->isUnderlay ? _underlay : _overlay).data = data;
            continue;
        }
        _screens[data->screenId] = data;
        // The first ordinary screen is taken, unless a build that is not for release marks
        // another: with A, B marked and C, such a build starts at B and a release build at A.
        if (!_firstScreenId || (!AppData::inst().releaseBuild && entry->find("load") == "true"))
            _firstScreenId = data->screenId;
    }
    if (!_firstScreenId) throw Error("ERROR - null screen id!");
}

void ScreenMgr::reloadScreenData(const std::string& fileName) {
    const auto data = readDescriptor(fileName);
    _screens[data->screenId] = data;
}

void ScreenMgr::garbageCollect() { releaseFreeMemory(); }

void ScreenMgr::_dispose() {
    if (_loadingMessage) _loadingMessage->dispose();
    XMLHandler::_dispose();
}

// Bringing screens up.

void ScreenMgr::start() {
    allowTouches(false);
    Assets::addLoadListener(this, &ScreenMgr::_onAssetsLoaded);
    _current.data = _screens.at(*_firstScreenId);
    Assets::fLoadAssets(*_nextToBuild().data);
}

// A seat counts as unbuilt while it has a descriptor but no screen. Once the other two are up, or
// have no descriptor, this gives the current seat.
ScreenMgr::Seat& ScreenMgr::_nextToBuild() {
    if (_underlay.data && !_underlay.screen) return _underlay;
    return _overlay.data && !_overlay.screen ? _overlay : _current;
}

void ScreenMgr::_onAssetsLoaded() {
    // A current screen exists only after the first build, so this load belongs to a change.
    if (_current.screen) return unloadAndContinue();
    Seat& seat = _nextToBuild();
    if (&seat == &_current) dispatch(Events::EVT_READY);
    _createScreen(seat);
}

void ScreenMgr::_createScreen(Seat& seat) {
    SndMgr::Ids loops;
    for (const auto& [id, file] : seat.data->carryOverLoops) loops.insert(id);
    SndMgr::inst().fSetSounds(Assets::fGetSounds(), loops);

    seat.screen = _screenFactory.createScreen(*seat.layer, seat.data);
    // Has to come before init, since a screen may send EVT_INITIALIZED before init returns.
    addScreenListeners(*seat.screen, &seat != &_current);
    seat.screen->init();
}

void ScreenMgr::addScreenListeners(IScreen& screen, bool isUnderlayOrOverlay) {
    screen.addEventListener(Events::EVT_NAV_TO_SCREEN, this, &ScreenMgr::onScreenNavigateWithoutTranstion);
    // The sender goes along because the transition id is looked up in its own descriptor, and an
    // underlay or overlay can ask too.
    screen.addEventListener(Events::EVT_NAV_BY_DATA, this,
                            [this, &screen](const std::string& id) { onScreenNavigateWithData(screen, id); });
    screen.addEventListener(Events::EVT_INITIALIZED, this, [=, this] { _onScreenInitialized(isUnderlayOrOverlay); });
    screen.addEventListener(Events::EVT_COMMAND, this,
                            [=, this](const Command& command) { _routeCommand(command, isUnderlayOrOverlay); });
}

void ScreenMgr::_onScreenInitialized(bool isUnderlayOrOverlay) {
    if (isUnderlayOrOverlay) return Assets::fLoadAssets(*_nextToBuild().data);
    _screenInitialized = true;
    _finishWhenReady();
}

void ScreenMgr::_finishWhenReady() {
    // Reached from both sides, by the initialized screen and by the timer; the first of the two
    // calls stops here.
    if (!_screenInitialized || !_minTimeComplete) return;
    Assets::fUnload();
    garbageCollect();
    dispatch(Events::EVT_INITIALIZED);
    _runScreen();
}

void ScreenMgr::_runScreen() {
    // Cleared before runScreen, so that a screen may ask for the next change as it starts.
    _changing = false;
    if (_loadingMessage) _loadingMessage->removeFromParent();
    Stage::inst().setVisible(true);
    allowTouches(true);
    _current.screen->runScreen();
    if (Device::inst().active()) Stage::inst().start();

    const bool firstRun = !std::exchange(_underlayAndOverlayRun, true);
    for (IScreen* screen : {getUnderly(), getOverlay()}) {
        if (screen) screen->enable(true);
    }
    for (IScreen* screen : {getUnderly(), getOverlay()}) {
        if (screen && firstRun) screen->runScreen();
    }
}

void ScreenMgr::_routeCommand(const Command& command, bool fromUnderlayOrOverlay) {
    // The underlay and overlay speak only to the current screen, not to each other. Holding shared
    // pointers keeps a receiver alive while it handles the command.
    const auto receivers =
        fromUnderlayOrOverlay ? std::vector{_current.screen} : std::vector{_overlay.screen, _underlay.screen};
    for (const auto& receiver : receivers) {
        if (receiver) receiver->receiveCommand(command);
    }
}

// Changing from one screen to the next.

void ScreenMgr::onScreenNavigateWithoutTranstion(const std::string& screenId) { _change(screenId, nullptr); }

void ScreenMgr::onScreenNavigateWithData(const IScreen& sender, const std::string& transitionId) {
    const auto transition = entryOf(sender.scrData().transitions, transitionId);
    if (!transition) throw Error("ScreenMgr ERROR - could not find transition data! dataId: {}", transitionId);
    _change(transition->targetScreen, transition.get());
}

void ScreenMgr::_change(const std::string& screenId, const TransitionData* transition) {
    const auto target = entryOf(_screens, screenId);
    // Checked before _changing is set, as a throw after that would block later changes.
    if (!target) throw Error("ScreenMgr ERROR - invalid screen id: {}", screenId);
    if (std::exchange(_changing, true))
        return log::error("ScreenMgr ERROR - already changing screens, ignoring: {}", screenId);

    target->lastScreenId = _current.data->screenId;
    // From here until unloadAndContinue the seat holds the new descriptor beside the old screen,
    // so the old descriptor has to be reached through _current.screen->scrData().
    _current.data = target;
    _screenInitialized = false;
    _minTimeComplete = false;
    allowTouches(false);
    _showLoadingMessage();
    if (Device::inst().active()) _startMinTimeToLoad();

    // The last transition may still be playing, since a change counts as over once the screen
    // runs.
    if (_transition) _transition->dispose();
    _transition = transition ? _transitionFactory->createTransition(*transition) : nullptr;
    if (!_transition)
        frameClock().delayCall(this, STOP_DELAY, [] { Stage::inst().stop(); });  // a transition needs the stage running
    frameClock().delayCall(this, LOAD_DELAY, &ScreenMgr::createTransition);
}

void ScreenMgr::_showLoadingMessage() {
    if (!_loadingMessage || !_current.data->showLoading) return;
    _loadingMessage->prepareFor(*_current.data);
    clipLayer().addChild(_loadingMessage);
}

void ScreenMgr::_startMinTimeToLoad() {
    _minTimeToLoad = frameClock().delayCall(this, Statics::TIMEOUT_MIN_TIME_TO_LOAD, [this] {
        _minTimeComplete = true;
        _finishWhenReady();
    });
}

void ScreenMgr::createTransition() {
    if (!_transition) return _loadTarget();
    _transitionLayer->addChild(_transition);
    _transition->addEventListener(Events::EVT_ACTIVATE, this, &ScreenMgr::_loadTarget);
    _transition->addEventListener(Events::EVT_COMPLETE, this,
                                  [this] { std::exchange(_transition, nullptr)->dispose(); });
    _transition->play();
}

void ScreenMgr::_loadTarget() {
    Atlases carriedOver = carryOverAssets();
    // While a transition plays the stage is running, and the old pictures are still needed for
    // drawing.
    if (!Stage::inst().started()) _letGoOfTheRest(carriedOver);
    Assets::fLoadAssets(*_current.data, std::move(carriedOver), &_current.screen->scrData().carryOverLoops);
}

void ScreenMgr::_letGoOfTheRest(const Atlases& carriedOver) const {
    // The stopped stage shows a picture of itself, so the old screen's own atlases and skeletons need not share memory
    // with the new screen's while those are decoded. Were they drawn again, they would be decoded again. Skeletons
    // are never carried over: the new screen decodes its own once the old one has gone.
    for (const auto& sheet : _current.screen->ownPictures(carriedOver)) Renderer::inst().letGo(*sheet);
}

Atlases ScreenMgr::carryOverAssets() const {
    _current.data->processData();
    Atlases shared;
    for (const auto& [id, old] : _current.screen->scrData().textureAtlases) {
        const auto wanted = entryOf(_current.data->textureAtlases, id);
        const auto atlas = entryOf(_current.screen->atlases(), id);
        // An atlas is shared when both screens list its id with the same picture and the old one
        // has built it; the same id with another gfx is not.
        if (wanted && atlas && wanted->gfx == old->gfx) shared[id] = atlas;
    }
    return shared;
}

void ScreenMgr::unloadAndContinue() {
    AppData::inst().previousScreen = _current.screen->scrData().screenId;
    AppData::inst().previousScreenType = _current.screen->scrData().screenType;
    // Listeners go first, so that nothing sent during disposal comes back here.
    _current.screen->removeEventListeners(this);
    std::exchange(_current.screen, nullptr)->dispose();
    garbageCollect();
    // First, since the new screen may run at once and ask for a change with a transition of its own.
    if (_transition) _transition->completeTransition();
    _createScreen(_current);

    // If the new screen has run already, _runScreen took the clip away, and having no parent it is
    // not put back.
    if (_loadingMessage && _loadingMessage->parent())
        clipLayer().addChild(_loadingMessage);  // above the new screen's clips
}

void ScreenMgr::_onActivate() {
    if (!_minTimeComplete) _startMinTimeToLoad();
    if (_current.screen) _current.screen->resuming();
}

void ScreenMgr::_onDeactivate() {
    // The wait begins again in full on activation, so time spent in the background does not count.
    _minTimeToLoad.cancel();
    if (_current.screen) _current.screen->pausing();
}

}  // namespace framework
