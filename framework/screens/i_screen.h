#pragma once

#include "framework/evt/events.h"
#include "framework/screendata/screen_data.h"
#include "platform/core/animatable.h"
#include "platform/display/container.h"

namespace framework {

/// What the screen manager needs of a screen. A screen sends `EVT_INITIALIZED`, `EVT_NAV_TO_SCREEN`, `EVT_NAV_BY_DATA`
/// and `EVT_COMMAND`, and serves for one visit.
class IScreen : public Container, public Animatable {
public:
    /// Builds the screen, which then reports `EVT_INITIALIZED` once, during this call or later.
    virtual void init() = 0;
    virtual void runScreen() = 0;
    virtual void enable(bool on = true) = 0;
    virtual void receiveCommand(const Command& command) = 0;
    /// The application was deactivated.
    virtual void pausing() = 0;
    virtual void resuming() = 0;
    virtual ScreenData& scrData() const = 0;
    virtual const Atlases& atlases() const = 0;
    /// The pictures that it alone draws: those of its atlases but the ones in `shared`, and its skeletons'.
    virtual std::vector<std::shared_ptr<Sheet>> ownPictures(const Atlases& shared) const = 0;
};

}  // namespace framework
