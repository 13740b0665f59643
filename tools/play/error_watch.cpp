#include "tools/play/error_watch.h"

#include "platform/core/error.h"

namespace play {
namespace {

/// The menu borrows its two sounds from the current screen. Some screens have none to lend, and nor has one that the
/// tap has just made leave. Any other sound that is asked for should be there.
bool missesASound(std::string_view line) {
    return line.find("sound not found") != std::string_view::npos && !line.ends_with(" uiClick") &&
           !line.ends_with(" popup");
}

}  // namespace

void ErrorWatch::check() const {
    if (const auto errors = _logged.errors(); !errors.empty())
        throw platform::Error("the game logged: {}", errors.front());
    for (const std::string& line : _logged.lines()) {
        if (missesASound(line)) throw platform::Error("the game logged: {}", line);
    }
}

}  // namespace play
