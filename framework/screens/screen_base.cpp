/*
 * Runs a screen once it is built, and takes it down again. `runScreen` starts animations,
 * skeletons and autoplay sounds, then puts the screen on its own clock, `juggler`. Lookups,
 * cloning and disposal work on the records in `_displayAssets`, so an item that isn't recorded
 * there is neither found nor disposed through them. Navigation is a request sent as an event, and
 * handlers that descriptors refer to by name are kept in `_handlers`.
 */
#include "framework/screens/screen_base.h"

#include <algorithm>

#include "framework/app/assets.h"
#include "framework/audio/snd_mgr.h"
#include "framework/screens/layout_tool.h"
#include "framework/sprites/asset_creator.h"
#include "framework/text/app_native_text.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/text/fonts.h"

namespace framework {

ScreenBase::ScreenBase(Container& holder, std::shared_ptr<ScreenData> data)
    : screenData(std::move(data)), _holder(holder) {
    // The data is shared and can outlast this screen, so the loops are put back for the new visit.
    screenData->restore();
    // These handlers capture `this` and are stored in the screen itself. They end in the virtual
    // `navigateWithTransitionData`, so a subclass's override applies to them too.
    _publish("nextScreen", [this](Event&) { nextScreen(); });
    _publish("previousScreen", [this](Event&) { previousScreen(); });
    _publish("_debug", [this](Event& event) { _debug(event.name); });
}

void ScreenBase::_init() { _holder.addChild(share(this)); }

void ScreenBase::runScreen() {
    _runAnimations();
    _runSkeletons();
    _runSound();
    // Comes last, so that the screen's own `advanceTime` starts with its content already running.
    juggler->add(this);
}

void ScreenBase::_runAnimations() {
    for (const auto& animation : _getAllAnimations()) {
        if (animation->animData->randomStart) animation->randomFrame();
        // A paused animation joins the clock as well, so a later `start` is enough to make it
        // move. With `randomStart` it waits on a random frame.
        juggler->add(animation);
        if (!animation->animData->paused) animation->start();
    }
}

void ScreenBase::_runSkeletons() {
    for (const auto& wrapper : _getAllSkeletons()) {
        const auto& item = wrapper->factory->bonesData();
        // Skeletons without data, marked as paused or without a motion are left as they are.
        if (item && !item->isPaused && !item->motion.empty()) wrapper->gotoAndPlay(item->motion);
    }
}

void ScreenBase::_runSound() {
    for (const auto& item : screenData->autoPlaySnd) {
        // A sound that is still playing under this id goes on instead of being started a second
        // time.
        if (!SndMgr::inst().isPlaying(item->id)) playAudioByData(*item);
    }
}

// Detaching `juggler` halts what runs on it, including the screen's own `advanceTime`, while its
// members stay registered for the return.
void ScreenBase::pauseScreen(bool paused) { paused ? animationClock().remove(juggler) : animationClock().add(juggler); }

// The result must be tested before use, since calling an empty `std::function` throws.
ScreenBase::Handler ScreenBase::fGetMethod(const std::string& handlerName) const {
    Handler handler = entryOf(_handlers, handlerName);
    if (!handler) log::error("ERROR : ScreenBase : fGetMethod > no function found called {}", handlerName);
    return handler;
}

void ScreenBase::navigateWithTransitionData(const std::string& transitionId) {
    _leave(Events::EVT_NAV_BY_DATA, transitionId);
}

void ScreenBase::navigateWithoutTransition(const std::string& id) { _leave(Events::EVT_NAV_TO_SCREEN, id); }

// The order matters: the receiver acts during `dispatch`, so clearing the sounds afterwards could
// cut off what it has just started.
void ScreenBase::_leave(EventType<std::string> request, const std::string& id) {
    enable(false);
    SndMgr::inst().fClearSounds();
    dispatch(request, id);
}

std::shared_ptr<Channel> ScreenBase::playSndById(const std::string& id, bool recover) {
    const auto item = entryOf(screenData->audio, id);
    // A looped item is recovered even when the caller passes false.
    if (item) return playAudioByData(*item, recover || item->looped);
    log::error("ERROR : ScreenBase : playSndById > No audio found for id: {}", id);
    return nullptr;
}

// Connects the callback named in the data to the end of the sound. If no such handler is
// published, that is logged, but the sound plays on and its channel is returned.
std::shared_ptr<Channel> ScreenBase::playAudioByData(AudioData& item, bool recover) {
    auto channel = SndMgr::inst().playSndByData(item, recover);
    if (!channel) {
        // Not a fault in itself: a one-shot gives no channel while the sound is off.
        log::info("ERROR : ScreenBase : playAudioByData > channel not found: {}", item.id);
    } else if (!item.callback.empty() && !_connect(*channel, Channel::SOUND_COMPLETE.name, item.callback)) {
        log::error("ERROR : ScreenBase : playAudioByData > method not found: {}", item.callback);
    }
    return channel;
}

void ScreenBase::stopSndById(const std::string& id) { SndMgr::inst().stopSndById(id); }

// Both id and type must match, so an image and a button may share an id. Among equal pairs the
// first recorded wins.
std::shared_ptr<Node> ScreenBase::_getAsset(std::string_view id, std::string_view type) const {
    const auto found = std::ranges::find_if(
        _displayAssets, [&](const DisplayAsset& each) { return each.id == id && each.type == type; });
    return found == _displayAssets.end() ? nullptr : found->asset;
}

// If several atlases hold the name, the first one in the table's order supplies the texture.
Texture ScreenBase::_getTexture(std::string_view textureName) const {
    for (const auto& [id, atlas] : textureAtlases) {
        if (Texture texture = atlas->getTexture(textureName)) return texture;
    }
    return {};
}

std::shared_ptr<Image> ScreenBase::_createImageByTextureName(std::string_view textureName) const {
    const Texture texture = _getTexture(textureName);
    return texture ? make<Image>(texture) : nullptr;
}

std::shared_ptr<Animation> ScreenBase::_getAnimationByName(std::string_view id) const {
    // Unchecked cast: whatever is recorded under the animation type must be an `Animation`. A null
    // result passes through.
    return std::static_pointer_cast<Animation>(_getAsset(id, Statics::ASSET_TYPE_ANIMATION));
}

std::shared_ptr<ArmatureWrapper> ScreenBase::_cloneArmatureWrapper(const ArmatureWrapper& source,
                                                                   const std::string& cloneName) {
    auto clone = AssetCreator::cloneArmatureWrapper(source, cloneName, *juggler);
    // The record also lets `_runSkeletons` start a clone that was made before `runScreen`.
    _displayAssets.push_back({cloneName, clone, Statics::ASSET_TYPE_SKELETON});
    return clone;
}

void ScreenBase::_createDebugText(int lines, double left, double top, double boxWidth, double size, Color color) {
    if (_debugText) _debugText->dispose();
    _debugText = make<AppNativeText>(lines);
    _debugText->setStyle(
        {.fontFamily = "Verdana", .fontSize = size, .color = color, .borderThickness = 1, .autoCorrect = true});
    _debugText->setWidth(boxWidth);
    _debugText->setPosition(left, top);
    // The box sits on the clip layer, not in the screen, which is why `_dispose` has to dispose it
    // explicitly.
    clipLayer().addChild(_debugText);
}

void ScreenBase::_debug(std::string_view line) {
    if (_debugText)
        _debugText->setText(fmt::format("{}{}{}", _debugText->text(), _debugText->text().empty() ? "" : "\n", line));
}

LayoutConfig ScreenBase::getLayoutConfig() const { return {}; }

void ScreenBase::activateLayoutTool() {
    // The lists are taken at this moment, so items recorded later can't be dragged.
    layoutTool = add<LayoutTool>(_getAll<ClickImg, Node>(), _getAll<RegionSprite, Node>(), _getAll<Animation, Node>(),
                                 _getAll<Button, Node>(), screenData, getLayoutConfig());
    // Placed after construction because the height depends on the panel: a tool 120 high on a
    // stage 320 high goes to y 200.
    layoutTool->setY(screenH - layoutTool->height());
}

std::vector<std::shared_ptr<Sheet>> ScreenBase::skeletonPictures() const {
    std::vector<std::shared_ptr<Sheet>> pictures;
    for (const auto& factory : _factories) {
        if (auto picture = factory->picture()) pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::vector<std::shared_ptr<Sheet>> ScreenBase::ownPictures(const Atlases& shared) const {
    std::vector<std::shared_ptr<Sheet>> pictures;
    for (const auto& [id, atlas] : textureAtlases) {
        // Atlases without a sheet are passed over, and sharing is judged by id alone.
        if (const auto& sheet = atlas->texture().sheet(); sheet && !shared.contains(id)) pictures.push_back(sheet);
    }
    for (auto& picture : skeletonPictures()) pictures.push_back(std::move(picture));
    return pictures;
}

void ScreenBase::_dispose() {
    for (const auto& item : screenData->displayAssets) item->clear();
    // The member is emptied before the loop, so a lookup made during disposal finds nothing and a
    // repeated pass has nothing left to do. Display items go before the factories and atlases that
    // supply their pictures.
    for (const DisplayAsset& record : std::exchange(_displayAssets, {})) record.asset->dispose();
    for (const auto& factory : std::exchange(_factories, {})) factory->dispose();
    disposeAtlases();
    for (const auto& [id, registeredName] : std::exchange(fonts, {}))
        Fonts::inst().unregisterBitmapFont(registeredName);
    if (_debugText) _debugText->dispose();
    juggler->dispose();
    IScreen::_dispose();
}

void ScreenBase::disposeAtlases() {
    for (const auto& [id, atlas] : std::exchange(textureAtlases, {})) {
        // Compares the atlas itself, not just its id: if the carried-over table holds a different
        // atlas under the same id, this one is still disposed.
        if (entryOf(Assets::fGetCarriedOver(), id) != atlas) atlas->dispose();
    }
}

}  // namespace framework
