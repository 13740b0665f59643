#pragma once

#include <any>
#include <string>

#include "framework/prelude.h"
#include "platform/clips/clip.h"
#include "platform/core/event.h"

namespace framework {

/// A message between the current screen and the overlay and underlay.
struct Command {
    std::string action;
    std::any param;

    /// The argument, or null when it is not a `T`.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&param);
    }
    void dispose() { param.reset(); }
};

/// An event of the clip layer that carries one argument.
template <class Arg>
using ArgEvent = EventType<Arg>;

/// What a clip tells from the script of a frame that matters.
struct FrameEvent {
    static constexpr EventType<FrameEvent> FRAME{"onFrame"};

    explicit FrameEvent(const Clip& clip) : label(clip.currentLabel()), frame(clip.currentFrame()) {}

    std::string label;  ///< the latest at or before the frame; empty when there is none
    int frame;
};

/// The framework's event names.
namespace Events {

inline constexpr EventType<std::string> EVT_NAV_BY_DATA{"onNavigateData"};
inline constexpr EventType<std::string> EVT_NAV_TO_SCREEN{"onNavigateScreen"};
inline constexpr EventType<> EVT_ASSETS_LOADED{"onAssetsLoaded"};
inline constexpr EventType<> EVT_ANIM_DONE{"onAnimDone"};
inline constexpr EventType<> EVT_INITIALIZED{"onInitialized"};
inline constexpr EventType<Command> EVT_COMMAND{"onCommand"};
inline constexpr EventType<> EVT_PRESS{"onPress"};
inline constexpr EventType<> EVT_RELEASE{"onRelease"};
inline constexpr EventType<> EVT_CLICK{"onClick"};
inline constexpr EventType<> EVT_COMPLETE{"onComplete"};
inline constexpr EventType<> EVT_READY{"onReady"};
inline constexpr EventType<> EVT_ACTIVATE{"onActivate"};
/// Bubbles to the root with the name of a descriptor file that has to be read again.
inline constexpr EventType<std::string> INVALIDATE_SCREEN_DATA{"invalidate screen data"};

// Reserved: the framework sends none of these.
inline constexpr EventType<> EVT_NAV_ENABLE{"onEnable"}, EVT_DRAG{"onDrag"}, EVT_DROP{"onDrop"}, EVT_MOVE{"onMove"},
    EVT_START{"onStart"}, EVT_STOP{"onStop"}, EVT_UPDATE{"onUpdate"}, EVT_DEACTIVATE{"onDeactivate"},
    EVT_RESET{"onReset"}, EVT_WIN{"onWin"}, EVT_COLLECT{"onCollect"}, EVT_OPEN{"onOpen"}, EVT_CLOSED{"onClosed"},
    TIMER_COMPLETE{"timerComplete"}, TIMER{"timer"}, SOUND_COMPLETE{"soundComplete"};

}  // namespace Events

}  // namespace framework
