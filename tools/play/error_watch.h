#pragma once

#include "platform/core/log.h"

namespace play {

/// Watches the log for errors and missing sounds.
class ErrorWatch {
public:
    /// Throws an `Error` that quotes the first of them.
    void check() const;

private:
    platform::log::Capture _logged;
};

}  // namespace play
