#pragma once

#include "framework/app/app_data.h"
#include "framework/screens/i_screen.h"
#include "framework/sprites/animation.h"
#include "framework/sprites/armature_wrapper.h"
#include "framework/sprites/click_img.h"
#include "framework/sprites/region_sprite.h"
#include "platform/audio/mixer.h"
#include "platform/core/clock.h"
#include "platform/widgets/button.h"

namespace framework {

class AppNativeText;
class LayoutTool;
struct LayoutConfig;

/// One thing that a screen built from its descriptor.
struct DisplayAsset {
    std::string id;
    std::shared_ptr<Node> asset;
    std::string type;
};

/// The base of every screen: it builds what the descriptor describes, and offers sounds, navigation and commands.
/// A screen's own content goes in `initScreen`, and starts moving in `runScreen`.
class ScreenBase : public IScreen {
public:
    ScreenBase(Container& holder, std::shared_ptr<ScreenData> data);

    void init() override;
    void runScreen() override;
    void enable(bool /*on*/ = true) override {}
    void receiveCommand(const Command& /*command*/) override {}
    void pausing() override {}
    void resuming() override {}
    void advanceTime(double /*seconds*/) override {}

    ScreenData& scrData() const override { return *screenData; }
    const Atlases& atlases() const override { return textureAtlases; }
    std::vector<std::shared_ptr<Sheet>> ownPictures(const Atlases& shared) const override;
    /// What its skeletons are drawn from.
    std::vector<std::shared_ptr<Sheet>> skeletonPictures() const;
    const std::string& screenId() const { return screenData->screenId; }

    void nextScreen() { navigateWithTransitionData(Statics::NEXT_SCREEN); }
    void previousScreen() { navigateWithTransitionData(Statics::PREVIOUS_SCREEN); }
    /// Adds a line to the debug text box, if that is open.
    void _debug(std::string_view line);

protected:
    using Handler = std::function<void(Event&)>;

    void _init() override;
    void _dispose() override;

    /// Called once, when all that the descriptor asks for is there.
    virtual void initScreen() {}
    virtual void createTextureAtlases();
    virtual LayoutConfig getLayoutConfig() const;

    /// Lets descriptors name a handler.
    void _publish(const std::string& handlerName, Handler handler) { _handlers[handlerName] = std::move(handler); }
    /// Empty, and logged, for a name that was not published.
    Handler fGetMethod(const std::string& handlerName) const;

    /// Both disable the screen and stop every sound first.
    virtual void navigateWithTransitionData(const std::string& transitionId);
    virtual void navigateWithoutTransition(const std::string& id);
    /// The receiver has acted on it by the time this returns.
    void _sendCommand(const Command& command) { dispatch(Events::EVT_COMMAND, command); }

    /// Takes the screen's clock off the global one, or puts it back.
    void pauseScreen(bool paused);
    void stopScreen() { juggler->purge(); }

    /// A loop always comes back after a deactivation. Null, and logged, when nothing was started.
    std::shared_ptr<Channel> playSndById(const std::string& id, bool recover = false);
    std::shared_ptr<Channel> playAudioByData(AudioData& item, bool recover = false);
    void stopSndById(const std::string& id);

    // Lookups give null, or an empty texture, for what is not there.
    std::shared_ptr<TextureAtlas> _atlas(std::string_view id) const { return entryOf(textureAtlases, id); }
    std::shared_ptr<Node> _getAsset(std::string_view id, std::string_view type) const;
    Texture _getTexture(std::string_view textureName) const;
    std::shared_ptr<Image> _createImageByTextureName(std::string_view textureName) const;
    std::shared_ptr<ArmatureWrapper> _getSkeletonByName(std::string_view armatureName) const {
        return findArmature(_getAllSkeletons(), armatureName);
    }
    std::shared_ptr<Animation> _getAnimationByName(std::string_view id) const;
    ArmatureWrappers _getAllSkeletons() const { return _getAll<ArmatureWrapper>(); }
    std::vector<std::shared_ptr<Animation>> _getAllAnimations() const { return _getAll<Animation>(); }
    std::vector<std::shared_ptr<ClickImg>> _getAllImages() const { return _getAll<ClickImg>(); }
    std::vector<std::shared_ptr<Button>> _getAllButtons() const { return _getAll<Button>(); }
    std::vector<std::shared_ptr<RegionSprite>> _getAllRegions() const { return _getAll<RegionSprite>(); }
    /// A copy that the lookups find by `cloneName` and that goes with the screen. The caller places its `sp`.
    std::shared_ptr<ArmatureWrapper> _cloneArmatureWrapper(const ArmatureWrapper& source, const std::string& cloneName);

    // The makers of display items, which a screen may also use for items of its own.
    std::shared_ptr<ClickImg> createImage(const ImageData& item) const;
    std::shared_ptr<ClickImg> _createImageFromData(const ImageData& item);
    std::shared_ptr<Button> _createBtn(const BtnData& item);
    std::shared_ptr<Animation> _createAnimation(const std::shared_ptr<const AnimData>& item);
    std::shared_ptr<RegionSprite> _createRegion(const std::shared_ptr<const RegionData>& item);
    static std::shared_ptr<Node> _createTextField(const TxtData& item);
    static std::shared_ptr<Node> _createInputField(const TxtInputData& item);
    void _createSkeleton(const std::shared_ptr<const SkeletalAnimData>& item);
    /// Starts building the descriptor's skeletal animations by themselves, and tells whether there were any.
    bool initSkeletons();
    static void correctAlign(Node& object, const AlignableData& item);
    static int depthSortData(const ImageData& a, const ImageData& b) {
        return (a.index > b.index) - (a.index < b.index);
    }

    void _createDebugText(int lines = 10, double left = 0, double top = 0, double boxWidth = 150, double size = 8,
                          Color color = 0xFF0000);
    void activateLayoutTool();

    AppData& appData = AppData::inst();
    const double screenW = appData.stageW;
    const double screenH = appData.stageH;
    const int fps = Statics::inst().FPS;
    const std::shared_ptr<Clock> juggler = make<Clock>();
    const std::shared_ptr<ScreenData> screenData;
    Atlases textureAtlases;
    ById<std::string> fonts;
    std::shared_ptr<Image> bgImage;
    std::shared_ptr<Quad> bgQuad;
    std::shared_ptr<LayoutTool> layoutTool;
    std::shared_ptr<AppNativeText> _debugText;

private:
    template <class T, class As = T>
    std::vector<std::shared_ptr<As>> _getAll() const {
        std::vector<std::shared_ptr<As>> found;
        for (const DisplayAsset& record : _displayAssets) {
            if (auto asset = std::dynamic_pointer_cast<T>(record.asset)) found.push_back(std::move(asset));
        }
        return found;
    }

    void initBg();
    Texture _backgroundTexture() const;
    void initFonts();
    void _initDisplayAssets();
    std::shared_ptr<Node> _createDisplayItem(const std::shared_ptr<const DataItemBase>& item);
    bool _connect(EventDispatcher& sender, std::string_view event, const std::string& handlerName);
    void onBonesTextureParsed(const std::shared_ptr<BonesFactory>& factory);
    void _oneLessToWaitFor();
    void _addSkeletons();
    void _runAnimations();
    void _runSkeletons();
    void _runSound();
    void _leave(EventType<std::string> request, const std::string& id);
    void disposeAtlases();

    Container& _holder;
    bool _initialized = false;
    ById<Handler> _handlers;
    std::vector<DisplayAsset> _displayAssets;
    std::vector<std::shared_ptr<BonesFactory>> _factories;
    std::map<int, DisplayAsset> _loadingSkeletons;  ///< by depth
    int _waitingFor = 0;                            ///< the walk over the display items, and each skeletal animation
};

/// Shows what its descriptor describes, and does nothing else.
class DefaultScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;
};

}  // namespace framework
