#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/animatable.h"
#include "platform/display/container.h"
#include "platform/rig/rig.h"

namespace platform {

struct Skeletons;

/// A rig come to life: it plays one movement at a time, and poses its `display` accordingly. Somebody has to advance
/// it.
class Armature : public EventDispatcher, public Animatable {
public:
    /// A movement that does not loop has reached its end, where it stays. These two carry the movement's name.
    static constexpr EventType<std::string> COMPLETE{"complete"};
    static constexpr EventType<std::string> LOOP_COMPLETE{"loopComplete"};
    /// The movement has reached a label, which it carries.
    static constexpr EventType<std::string> MOVEMENT_FRAME{"movementFrame"};

    /// Made by `ArmatureFactory`.
    Armature(std::shared_ptr<const Skeletons> skeletons, const Rig& rig, int nesting = 0);

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Container>& display() const { return _display; }
    /// Those that its bones carry, in the bones' order. They advance with it, and play its movement when they have one
    /// of that name, otherwise their first.
    std::vector<std::shared_ptr<Armature>> childArmatures() const;

    /// Starts the movement from its beginning; the pose changes at the next `advanceTime`. It blends in over `fadeIn`
    /// and lasts `duration` seconds; a negative value leaves that to the movement. An unknown name is logged.
    void gotoAndPlay(std::string_view movement, double fadeIn = -1, double duration = -1);
    /// Goes on from where it was stopped.
    void play();
    void stop() {
        _playing = false;
        _stopped = true;
    }
    bool playing() const { return _playing; }
    bool hasMovement(std::string_view movement) const { return !disposed() && _rig.movement(movement); }
    /// Empty before the first movement.
    std::string_view movementID() const;

    /// Also puts the slots in their drawing order. With 0, a stopped armature shows where its movement stands.
    void advanceTime(double seconds) override;

    std::any userData;

protected:
    void _dispose() override;

private:
    class Slot;

    void _pose();
    void _sortSlots();
    void _report(double from, double to);

    std::shared_ptr<const Skeletons> _skeletons;
    const Rig& _rig;
    std::string _name;
    std::shared_ptr<Container> _display = make<Container>();
    std::shared_ptr<Container> _slotHolder;
    std::vector<std::shared_ptr<Slot>> _slots;
    std::vector<Pose> _poses;
    std::vector<Pose> _blendFrom;
    std::vector<int> _depths;  ///< by which the slots were last sorted

    const Movement* _movement = nullptr;
    double _frame = 0;  ///< since the movement began, over all its loops
    double _reportedFrame = 0;
    double _framesPerSecond = FRAME_RATE;
    double _blendSeconds = 0;
    double _blendElapsed = 0;
    int _run = 0;  ///< counts `gotoAndPlay`, so that a step notices a handler that started something else
    bool _playing = false;
    bool _stopped = false;  ///< by `stop`, which holds the child armatures too
    bool _posed = true;
};

}  // namespace platform
