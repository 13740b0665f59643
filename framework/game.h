#pragma once

#include "framework/screens/screen_mgr.h"
#include "platform/text/text_format.h"

namespace framework {

/// The base of the root of the stage. It sends `EVT_READY` once the first screen's assets are loaded.
class Game : public Container {
public:
    /// The name of the text font.
    static constexpr const char* CervoRegular = TEXT_FONT;

    Game() { addEventListener(ADDED_TO_STAGE, this, &Game::onStageReady); }

    /// Holds the screen manager's layers.
    Container& content() const { return *_content; }
    /// Null until the root is on the stage.
    ScreenMgr* screenMgr() const { return _screenMgr.get(); }
    static void enableRotation(bool on);

    bool isReady = false;

protected:
    virtual void onStageReady();
    virtual void setup();
    virtual void createHolder();
    /// The first screen is about to run.
    virtual void onScreenInit();
    virtual std::shared_ptr<ITransitionFactory> getTransitionFactory() { return std::make_shared<TransitionFactory>(); }
    virtual std::shared_ptr<LoadingClip> createLoadingClip() { return nullptr; }
    virtual void createScreenMgr();
    virtual void onScreenMgrReady();
    virtual void loadFirstScreen() { _screenMgr->start(); }
    void _dispose() override;

private:
    static void _setStageSize();
    void onInvalidateScreenData(const std::string& fileName) { _screenMgr->reloadScreenData(fileName); }

    std::shared_ptr<Container> _content;
    std::shared_ptr<ScreenMgr> _screenMgr;
};

}  // namespace framework
