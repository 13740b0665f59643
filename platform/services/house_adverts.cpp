/*
 * Shows an advert of its own, a shipped symbol with an MP3, through the events of `AdService`.
 * Loading decodes the sound in the background; showing uses it up, puts the clip on the clip layer
 * and starts both together. Going inactive pauses both, and the close button or the last frame
 * ends the advert.
 */
#include "platform/services/house_adverts.h"

#include "platform/clips/symbols.h"
#include "platform/core/background.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr double ART_UNITS = 4;  ///< to a logical unit
constexpr double CLOSE_BUTTON_INSET = 36;

struct Decoded {
    std::shared_ptr<const Sound> sound;
    std::string error;
};

// Runs as background work, so a failure comes back as text in the result rather than as an
// exception.
Decoded decode(const Path& file) {
    try {
        return {.sound = std::make_shared<const Sound>(decodeMp3(readFile(file), file.string()))};
    } catch (const Error& error) {
        return {.error = error.what()};
    }
}

}  // namespace

void HouseAdverts::loadInterstitial(const AdRequest& /*request*/) {
    Background::inst().run(this, std::bind_front(decode, shippedAsset(_soundFile)), [this](const Decoded& decoded) {
        // A failed load also clears a sound that was loaded before.
        _loadedSound = decoded.sound;
        _loadedSound ? dispatch(LOADED, INTERSTITIAL) : _fail(UNREADABLE, decoded.error);
    });
}

void HouseAdverts::showInterstitial() {
    if (!interstitialLoaded() || _clip) return _fail(NOT_LOADED, "no advert is ready");
    // The sound is taken before the symbol is made, so a failure to make it uses up the load as
    // well.
    _sound = std::move(_loadedSound);
    try {
        const auto clip = makeSymbol(_symbol);
        clip->child("close_btn")->addEventListener(POINTER_TAP, this, &HouseAdverts::_close);
        _clip = clipLayer().addChild(clip);
    } catch (const Error& error) {
        return _fail(UNREADABLE, error.what());
    }
    _clip->setName(_symbol);
    _clip->setSwallowsTouches(true);
    _clip->addFrameScript(_clip->totalFrames(), [this] { _close(); });
    Device::inst().addEventListener(Device::DEACTIVATE, _clip.get(), [this] { _pause(); });
    Device::inst().addEventListener(Device::ACTIVATE, _clip.get(), [this] { _resume(); });
    _layOut();
    // The device may already be inactive, in which case the advert waits on its first frame for
    // `ACTIVATE`.
    Device::inst().active() ? _resume() : _pause();
    dispatch(OPENED, INTERSTITIAL);
}

void HouseAdverts::_fail(FailureCode code, const std::string& why) {
    dispatch(DIAGNOSTIC, {"HouseAdverts", _symbol, why});
    dispatch(FAILED, {INTERSTITIAL, code});
}

void HouseAdverts::_layOut() {
    const auto [width, height] = Stage::inst().size();
    _clip->setScale(1 / ART_UNITS);
    _clip->setPosition(width / 2.0, height / 2.0);
    // Must follow the scale and position, which the conversion depends on. With a stage of 800x450
    // and an unmoved layer, the point (764, 36) becomes (1456, -756) in the clip.
    _clip->child("close_btn")->setPosition(_clip->globalToLocal({width - CLOSE_BUTTON_INSET, CLOSE_BUTTON_INSET}));
}

void HouseAdverts::_resume() {
    _clip->play();
    // The sound starts where the picture stands: frames count from 1, so frame 61 is 60 steps in.
    // Picture and sound thus meet again after each pause.
    _channel = Mixer::inst().play(_sound, (_clip->currentFrame() - 1) * STEP_SECONDS, 1, 1);
}

void HouseAdverts::_pause() {
    _clip->stop();
    if (const auto channel = std::move(_channel)) channel->stop();
}

void HouseAdverts::_close() {
    _pause();
    _clip->dispose();
    _sound.reset();
    // Sent last, so a listener finds the clip and sound already let go.
    dispatch(CLOSED, INTERSTITIAL);
}

}  // namespace platform
