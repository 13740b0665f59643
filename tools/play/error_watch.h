#pragma once

#include "platform/core/log.h"

namespace play {

/// Watches the log for errors that a sound game has no business logging.
class ErrorWatch {
public:
    /// Throws an `Error` that quotes the first of them.
    void check() const;

private:
    platform::log::Capture _logged;
};

}  // namespace play
