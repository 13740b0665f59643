#pragma once

#include "game/prelude.h"
#include "platform/clips/clip.h"

namespace game::workshop {

/// A place on a car where a part snaps on, or the driver sits.
struct LockPoint {
    /// Throws an `Error` when the clip has no `flash_mc`.
    LockPoint(int indexInKind, std::string_view kind, std::shared_ptr<Clip> clip);

    void highlight() { _show(true); }
    void unhighlight() { _show(false); }

    int index;
    std::string_view type;
    std::shared_ptr<Clip> sprite;
    bool inUse = false;

private:
    void _show(bool highlighted) const;

    double _startY;
};

/// The lock point nearest to a dropped part.
struct ConnectionInfo {
    LockPoint* lockPoint = nullptr;
    double distance = 0;
    double rotation = 0;  ///< in degrees
    Point globalLockPoint;
};

}  // namespace game::workshop
