#pragma once

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace play {

/// Watches the log for errors, such as a missing picture or sound.
class ErrorWatch {
public:
    /// Throws an `Error` that quotes the first of them.
    void check() const {
        if (const auto errors = _logged.errors(); !errors.empty())
            throw platform::Error("the game logged: {}", errors.front());
    }

private:
    platform::log::Capture _logged;
};

}  // namespace play
