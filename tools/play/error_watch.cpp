#include "tools/play/error_watch.h"

#include <algorithm>
#include <array>

#include "platform/core/error.h"

namespace play {
namespace {

/// The menu borrows its two sounds from the current screen. Some screens have none to lend, and nor has one that the
/// tap has just made leave.
constexpr std::array FORESEEN{"sound not found uiClick", "channel not found: uiClick", "sound not found popup", "channel not found: popup"};

}  // namespace

void ErrorWatch::check() const {
    for (const std::string& line : _logged.errors()) {
        if (std::ranges::none_of(FORESEEN, [&](const char* ending) { return line.ends_with(ending); }))
            throw platform::Error("the game logged: {}", line);
    }
}

}  // namespace play
