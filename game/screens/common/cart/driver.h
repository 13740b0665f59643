#pragma once

#include "framework/sprites/armature_wrapper.h"
#include "game/prelude.h"

namespace game::race {

/// Plays the movements of the character in a car, and leads each back to "idle". The animation stays its owner's.
class Driver : public EventDispatcher {
public:
    /// Carries the name of the movement that has ended.
    static constexpr EventType<std::string> ACTION_COMPLETE{"onActionComplete"};

    static constexpr std::string_view ACTION_IDLE = "idle";
    static constexpr std::string_view ACTION_JUMP = "jump";
    static constexpr std::string_view ACTION_LAND = "land";
    static constexpr std::string_view ACTION_ACCELERATE = "accelerate";
    static constexpr std::string_view ACTION_DECELERATE = "decelerate";

    explicit Driver(ArmatureWrapper& character) : _character(&character) {
        character.armature().addEventListener(Armature::COMPLETE, this, &Driver::_onComplete);
    }

    void idle() { _play(ACTION_IDLE); }
    void jump() { _play(ACTION_JUMP); }
    void land() { _play(ACTION_LAND); }
    void accelerate() { _play(ACTION_ACCELERATE); }
    void decelerate() { _play(ACTION_DECELERATE); }

private:
    void _play(std::string_view action) {
        _currAction = action;
        if (_character) _character->gotoAndPlay(action);
    }

    void _onComplete() {
        const std::string completed(_currAction);
        _play(completed == ACTION_DECELERATE ? ACTION_ACCELERATE : ACTION_IDLE);
        dispatch(ACTION_COMPLETE, completed);
    }

    Weak<ArmatureWrapper> _character;
    std::string_view _currAction = ACTION_IDLE;
};

}  // namespace game::race
