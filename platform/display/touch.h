#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/core/geometry.h"

namespace platform {

class Node;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled,  ///< cut off, as when the application is deactivated: let go, but do not act
};

/// One finger at one moment. The mouse is a finger too.
struct Touch {
    int id = 0;  ///< the same from `Began` to the end, and never used again
    TouchPhase phase = TouchPhase::Began;
    Point position;        ///< on the stage, in logical units
    Point previous;        ///< where it was at its previous event
    Weak<Object> contact;  ///< gone once the finger has left the glass

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    Point positionIn(const Node& space) const;
    /// How far it has moved since its previous event.
    Point movementIn(const Node& space) const;
};

/// On the stage: bubbles from the node on which the touch began (the stage itself when it hit nothing), once for each
/// change of each finger.
inline constexpr EventType<Touch> TOUCH{"touch"};

/// On the clip layer these go to the innermost clip or text field that is under the finger at the moment.
/// `POINTER_DOWN` and `POINTER_UP` bubble from there.
inline constexpr EventType<Touch> POINTER_DOWN{"pointerDown"};
inline constexpr EventType<Touch> POINTER_UP{"pointerUp"};
/// Sent, without bubbling, to every node that the finger has left, with all its children, or was on when it was cut
/// off.
inline constexpr EventType<Touch> POINTER_OUT{"pointerOut"};
/// Bubbles after `POINTER_UP` from the innermost node that was under the finger both when it came down and when it
/// lifted.
inline constexpr EventType<Touch> POINTER_TAP{"pointerTap"};

/// Picks one finger out of many: `if (!_finger.follows(touch)) return;`.
class OneFinger {
public:
    /// True for the events of the finger that came down first, up to and including its last.
    bool follows(const Touch& touch);
    bool down() const { return _id && (_contact || !_watched); }
    /// Forgets the finger, whose remaining events are then not followed.
    void release() { _id.reset(); }

private:
    std::optional<int> _id;
    Weak<Object> _contact;  // tells of a lift that came while nobody was listening
    bool _watched = false;
};

}  // namespace platform
