/*
 * Brings the application up and carries it through activation, deactivation and resizing. `init`
 * measures the display and registers listeners; the root is made only when the graphics context is
 * reported, and its ready event takes the startup logo away. Deactivation halts the stage and the
 * sounds, and activation resumes them after measuring the display anew. The logo is centred by the
 * measurements in `AppData`, so these are refreshed before it on a resize.
 */
#include "framework/startup.h"

#include "framework/app/app_data.h"
#include "framework/audio/snd_mgr.h"
#include "framework/evt/app_touch_processor.h"
#include "framework/loading/loader_facade.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/text/unicode.h"

namespace framework {

void installServices() {
    Singletons::install<AssetLoading>(std::make_shared<LoaderFacade>());
    Singletons::install<SoundGroups>(std::make_shared<ManagedSoundGroups>());
}

void Startup::init() {
    Device& device = Device::inst();
    AppData::inst().ANDROID = true;
    AppData::inst().IOS = false;
    Statics::inst().FPS = FRAME_RATE;
    Statics::inst().IDE = toUpper(device.osName()).find("WINDOWS") != std::string::npos;
    Stage::inst().setMultitouch(true);
    _measureDisplay();

    device.addEventListener(Device::RESIZE, this, &Startup::onStageResize);
    device.addEventListener(Device::CONTEXT_CREATED, this, &Startup::_context3dCreated);
    // On Windows the listeners below are left out, so this class does not halt the stage or the
    // sounds when the window loses focus.
    if (Statics::inst().IDE) return;
    device.addEventListener(Device::ACTIVATE, this, &Startup::onActivate);
    device.addEventListener(Device::DEACTIVATE, this, &Startup::onDeactivate);
    device.setKeepAwake(true);
}

void Startup::_context3dCreated() {
    // Listens once only: a context created again would otherwise build a second root.
    Device::inst().removeEventListener(Device::CONTEXT_CREATED, this);
    Stage& stage = Stage::inst();
    stage.setTouchProcessor(std::make_shared<AppTouchProcessor>(stage));
    stage.start();
    _root = gameClass();
    // Registered before the root joins the stage, so that a ready event sent while it is being
    // added is not missed.
    _root->addEventListener(Events::EVT_READY, this, &Startup::hideStartup);
    stage.addChild(_root);
}

void Startup::onActivate() {
    Device::inst().setKeepAwake(true);
    Stage::inst().start();
    if (AppData::inst().IOS) return;
    Device::inst().enterFullScreen();
    Device::inst().addEventListener(Device::RESIZE, this, &Startup::onStageResize);
    onStageResize();  // the window may have changed meanwhile
    SndMgr::inst().recoverSounds();
}

void Startup::onDeactivate() {
    Device::inst().setKeepAwake(false);
    Stage::inst().stop();
    if (AppData::inst().IOS) return;
    Device::inst().removeEventListener(Device::RESIZE, this);
    SndMgr::inst().stopAllSnd();
}

void Startup::showStartup(std::shared_ptr<Node> logo) {
    _logo = std::move(logo);
    centerStartup(_logo.get());
    if (_logo) _logo->setVisible(true);
}

void Startup::centerStartup(Node* logo) {
    if (!logo) return;
    const AppData& app = AppData::inst();
    // The limits themselves belong to the lower step: a width of 900 gives 1, 901 gives 2, and
    // 2000 still gives 2.
    logo->setScale(app.displayW > 2000 ? 4 : (app.displayW > 900 ? 2 : 1));
    logo->setPosition(app.displayW / 2.0, app.displayH / 2.0);
}

void Startup::hideStartup() {
    // `_logo` is emptied before the disposal, so a repeated ready event finds nothing to dispose.
    if (_logo) std::exchange(_logo, nullptr)->dispose();
}

void Startup::_measureDisplay() {
    AppData& app = AppData::inst();
    app.init(Device::inst().displayArea());
    // Reads the width and height after `init` has been given the new area.
    app.setContentScaleFactorIndex(app.displayW, app.displayH);
    Stage::inst().setViewport(Device::inst().displayArea());
}

void Startup::onStageResize() {
    _measureDisplay();
    centerStartup(_logo.get());
}

}  // namespace framework
