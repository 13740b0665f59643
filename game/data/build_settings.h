#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The hosts and the advert account that the build was configured with. All are empty by default.
struct BuildSettings {
    static BuildSettings& inst();

    std::string probeAddress() const {
        return probeUrl.empty() && !legalHost.empty() ? "https://" + legalHost + "/" : probeUrl;
    }

    std::string legalHost;
    std::string probeUrl;
    std::string adUnit;
    std::vector<std::string> adTestDevices;
};

}  // namespace game
