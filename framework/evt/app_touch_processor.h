#pragma once

#include "framework/prelude.h"
#include "platform/display/touch_processor.h"

namespace framework {

class AppTouchProcessor : public TouchProcessor {
public:
    using TouchProcessor::TouchProcessor;

    /// Forgets the touches in progress: they never end.
    void flushTouches() { _forgetTouches(); }
};

}  // namespace framework
