/*
 * Brings the application up once its root is on the stage: it sets the logical stage size, gives
 * the sound manager its clock, creates the container for the screens and then the screen manager,
 * and loads the first screen.
 */
#include "framework/game.h"

#include "framework/app/app_data.h"
#include "framework/audio/snd_mgr.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"

namespace framework {

void Game::enableRotation(bool on) { Device::inst().setAutoOrientation(on); }

void Game::onStageReady() {
    // Removed first, so that joining the stage again doesn't repeat the setup.
    removeEventListener(ADDED_TO_STAGE, this);
    setup();
    loadFirstScreen();
}

void Game::setup() {
    _setStageSize();
    SndMgr::inst().setJuggler(&animationClock());
    createHolder();
    createScreenMgr();
}

void Game::createHolder() {
    _content = add<Container>();
    Stage::inst().setColor(BLACK);
}

void Game::onScreenInit() {
    _screenMgr->removeEventListener(Events::EVT_INITIALIZED, this);
    addEventListener(Events::INVALIDATE_SCREEN_DATA, this, &Game::onInvalidateScreenData);
}

void Game::createScreenMgr() {
    _screenMgr = make<ScreenMgr>(*_content, getTransitionFactory(), createLoadingClip());
    _screenMgr->addEventListener(Events::EVT_READY, this, &Game::onScreenMgrReady);
    _screenMgr->addEventListener(Events::EVT_INITIALIZED, this, &Game::onScreenInit);
    // The manifest is read within this call, so listeners added after it would miss whatever is
    // sent meanwhile.
    _screenMgr->synchronousLoadXML(std::string(Statics::SCREEN_XML_FOLDER) + "_screen_manifest.xml");
}

void Game::onScreenMgrReady() {
    isReady = true;
    dispatch(Events::EVT_READY);
}

void Game::_dispose() {
    if (_screenMgr) _screenMgr->dispose();
    Container::_dispose();
}

void Game::_setStageSize() {
    const Rect& viewport = Stage::inst().viewport();
    // The height is fixed and the width follows the viewport's shape, rounded down: 1024x768 gives
    // 512x384, 1920x1080 gives 682x384.
    const Size size{static_cast<int>(viewport.width * Statics::BASE_1X_HEIGHT / viewport.height),
                    Statics::BASE_1X_HEIGHT};
    Stage::inst().setSize(size);
    AppData::inst().stageSize(size.width, size.height);
}

}  // namespace framework
