#pragma once

#include <string>
#include <vector>

namespace game::race {

struct SoapBoxProgressInfo {
    std::string id;  ///< of the racer's character
    double distanceTravelled = 0;
};

/// How far every racer has come, the player first.
struct ProgressInfo {
    std::vector<SoapBoxProgressInfo> soapBoxInfos;
};

}  // namespace game::race
