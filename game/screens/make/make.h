#pragma once

#include "framework/motion/spring_in.h"
#include "framework/sprites/armature_wrapper.h"
#include "game/screens/common/character_appearance.h"
#include "game/screens/make/ground.h"
#include "game/screens/make/nativelayer/make_native.h"
#include "game/screens/make/nativelayer/unlock_panel.h"
#include "platform/widgets/button.h"

namespace game::workshop {

/// The workshop: its scenery and buttons on the stage, and the builder on the clip layer. It scrolls from step to step,
/// hands the finger to the builder, passes on `PLAY_SOUND` and `STOP_SOUND`, and saves the finished car.
class Make : public Container {
public:
    static constexpr EventType<ShopRequest> SHOW_SHOP = MakeNative::SHOW_SHOP;
    /// The car has been saved, or could not be.
    static constexpr EventType<> COMPLETE{"onComplete"};
    /// The first car has driven in.
    static constexpr EventType<> SHOW_DONE_SPARKLE{"onShowDoneSparkle"};

    Make(double screenWidth, double screenHeight, Clock& clock, Atlases atlases, const ArmatureWrappers& armatures,
         bool showHelp);

    /// Scrolls past the parked cars to the first step.
    void showStart() { _nextZone(true); }
    /// Switching off cuts short whatever the finger is doing.
    void enable(bool on = true);
    void update() { _builder->update(); }
    void highlightPart(std::string_view kind, int partIndex) { _builder->highlightPart(kind, partIndex); }
    /// Unlocks the parts one by one, while the workshop waits.
    void showUnlockPanel(std::vector<PartToUnlock> queue);

protected:
    void _dispose() override;

private:
    void _configBg();
    void _createButtons();
    void _listenToBuilder();
    void _createUnlockPanel();

    void _nextZone(bool first = false);
    void _onGroundComplete();
    void _displayCurrentButtons();
    void _hideButtons();
    void _leaveStep(std::string_view direction);
    void _onTouch(const Touch& touch);
    void _completeMake();
    void _play(const std::string& sound) { dispatch(ApplicationStatics::PLAY_SOUND, sound); }

    double _screenWidth;
    double _screenHeight;
    Clock& _juggler;
    Atlases _atlases;

    std::shared_ptr<Ground> _ground;
    std::shared_ptr<Container> _zoneContainer;
    std::shared_ptr<GroundTracker> _zone;
    std::shared_ptr<GroundTracker> _prevZone;
    std::shared_ptr<Button> _back;
    std::shared_ptr<Button> _next;
    std::shared_ptr<Button> _done;
    std::optional<SpringIn> _backSpringIn;
    std::optional<SpringIn> _nextSpringIn;
    std::shared_ptr<CharacterAppearance> _appearances;
    std::shared_ptr<MakeNative> _builder;
    std::shared_ptr<UnlockPanel> _unlockPanel;

    OneFinger _finger;
    bool _enabled = true;
    bool _firstZoneShown = false;
    bool _atStep = false;  ///< the ground has arrived, and no button has been pressed since
};

}  // namespace game::workshop
