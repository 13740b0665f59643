#pragma once

#include "framework/screendata/screen_data.h"
#include "platform/clips/clip.h"

namespace framework {

/// What stands on the display while a screen loads; the game supplies it. It is centred on its origin, and has a child
/// "bg" that the screen manager stretches over the stage.
class LoadingClip : public Clip {
public:
    /// Sets the text and the background before each showing.
    virtual void prepareFor(const ScreenData& target) = 0;
};

}  // namespace framework
