#pragma once

#include "framework/screens/loading_clip.h"
#include "framework/screens/screen_factory.h"
#include "framework/transitions/transition.h"

namespace framework {

/// Owns every screen: it reads the manifest, brings up the underlay, the overlay and the first screen, passes commands
/// between them, and changes the current screen when that asks for another.
///
/// It sends `EVT_READY` when the first screen's assets are loaded, and `EVT_INITIALIZED` just before each screen runs.
class ScreenMgr : public XMLHandler {
public:
    /// `loadingClip` may be null.
    ScreenMgr(Container& content, std::shared_ptr<ITransitionFactory> transitions,
              std::shared_ptr<LoadingClip> loadingClip);

    void start();
    /// Reads a descriptor again; a running screen keeps the one that it was built from.
    void reloadScreenData(const std::string& fileName);
    /// Throws an `Error` for an id that no descriptor has. A request during a change is logged and ignored.
    void onScreenNavigateWithoutTranstion(const std::string& screenId);
    /// Disposes of the current screen, and creates the one whose assets have been loaded.
    void unloadAndContinue();
    void addScreenListeners(IScreen& screen, bool isUnderlayOrOverlay = false);
    /// Hands the memory that the last screen used back to the system.
    static void garbageCollect();

    IScreen* getUnderly() const { return _underlay.screen.get(); }
    IScreen* getOverlay() const { return _overlay.screen.get(); }
    IScreen* getCurrentScreen() const { return _current.screen.get(); }
    /// From the start, or from a request, until the new screen runs.
    bool changing() const { return _changing; }

protected:
    void readData(const XmlNode& document) override;
    void _dispose() override;

private:
    /// A layer, and the screen that stands on it or is about to.
    struct Seat {
        std::shared_ptr<Container> layer;
        std::shared_ptr<ScreenData> data;
        std::shared_ptr<IScreen> screen;
    };

    void _createLoadingMessage();
    Seat& _nextToBuild();
    void _onAssetsLoaded();
    void _createScreen(Seat& seat);
    void _onScreenInitialized(bool isUnderlayOrOverlay);
    void _finishWhenReady();
    void _runScreen();
    void _routeCommand(const Command& command, bool fromUnderlayOrOverlay);

    void onScreenNavigateWithData(const IScreen& sender, const std::string& transitionId);
    void _change(const std::string& screenId, const TransitionData* transition);
    void _showLoadingMessage();
    void _startMinTimeToLoad();
    void createTransition();
    void _loadTarget();
    void _letGoOfTheRest(const Atlases& carriedOver) const;
    Atlases carryOverAssets() const;
    void _onActivate();
    void _onDeactivate();

    Seat _underlay;
    Seat _current;
    Seat _overlay;
    std::shared_ptr<Container> _transitionLayer;
    std::shared_ptr<ITransitionFactory> _transitionFactory;
    std::shared_ptr<ITransition> _transition;
    std::shared_ptr<LoadingClip> _loadingMessage;
    ScreenFactory _screenFactory;
    ById<std::shared_ptr<ScreenData>> _screens;
    std::optional<std::string> _firstScreenId;

    Pending _minTimeToLoad;
    bool _changing = true;
    bool _minTimeComplete = true;
    bool _screenInitialized = false;
    bool _underlayAndOverlayRun = false;
};

}  // namespace framework
