#pragma once

#include <string>

#include "framework/app/app_data.h"

namespace framework::GfxPath {

/// "@2x", "@4x", or nothing for the factor 1.
inline std::string marker(int factor) { return factor == 1 ? "" : "@" + std::to_string(factor) + "x"; }

/// The variant of an asset's path for the present content scale factor.
inline std::string setPath(std::string path) {
    constexpr size_t EXTENSION_LENGTH = 4;
    const std::string wanted = marker(AppData::inst().contentScaleFactorIndex);
    if (path.find(wanted) == std::string::npos)
        path.insert(path.size() - std::min(path.size(), EXTENSION_LENGTH), wanted);
    return path;
}

}  // namespace framework::GfxPath
