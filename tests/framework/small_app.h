#pragma once

#include <gmock/gmock.h>

#include "framework/screens/screen_base.h"
#include "framework/startup.h"
#include "tests/support/headless.h"

namespace tests {

using namespace framework;

/// A screen that shows the tests its insides, and keeps a diary that all the screens share.
class ProbeScreen : public ScreenBase {
public:
    struct Diary {
        std::vector<std::string> lines;
    };

    ProbeScreen(Container& holder, std::shared_ptr<ScreenData> data);

    void runScreen() override;
    void receiveCommand(const Command& command) override { _note("got " + command.action); }
    void pausing() override { _note("pausing"); }
    void resuming() override { _note("resuming"); }

    using ScreenBase::_cloneArmatureWrapper, ScreenBase::_createDebugText, ScreenBase::_debugText;
    using ScreenBase::_getAnimationByName, ScreenBase::_getSkeletonByName, ScreenBase::_sendCommand;
    using ScreenBase::bgQuad, ScreenBase::juggler, ScreenBase::pauseScreen, ScreenBase::playSndById;
    using ScreenBase::navigateWithoutTransition, ScreenBase::navigateWithTransitionData;

protected:
    void initScreen() override { _note("built"); }

private:
    void _note(const std::string& what) const { singleton<Diary>().lines.push_back(screenId() + " " + what); }
};

/// A small application on the framework, whose files the test writes. They go to the storage folder, where the file
/// lookup finds them before the game's.
class SmallApp : public Headless {
protected:
    static constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

    explicit SmallApp(Size size = {512, 384});

    static Picture filled(int width, int height, uint32_t argb);
    void write(const std::string& path, std::string_view content);
    /// "gfx/<name>.xml" at every scale factor: a picture of that size in units, cut into the region "whole" and the
    /// three frames "frame1" to "frame3".
    void writeAtlas(const std::string& name, Size size, uint32_t argb);
    /// Writes a descriptor of a `ProbeScreen`, and adds it to the manifest.
    void addScreen(const std::string& id, std::string_view content = "", std::string_view attributes = "");

    /// Starts the application and waits for its first screen.
    void launch();
    /// Waits for the change under way to end, and answers how many seconds that took.
    double settle();
    void goTo(const std::string& id);

    ScreenMgr& screens() const { return *_startup->root()->screenMgr(); }
    ProbeScreen& current() const { return dynamic_cast<ProbeScreen&>(*screens().getCurrentScreen()); }
    /// What the screens have noted since the last call.
    static std::vector<std::string> diary() { return std::exchange(singleton<ProbeScreen::Diary>().lines, {}); }

private:
    std::string _manifest;
    Weak<Startup> _startup;
};

}  // namespace tests
