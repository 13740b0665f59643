#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/core/picture.h"

namespace framework {

/// Stores a picture as an atlas of one region, where the file lookup finds it before any shipped one.
struct AtlasGenerator {
    static inline bool FORCE_POWER_OF_2 = false;

    /// `folder` ends in "/". Gives the path by which a descriptor names the atlas. When it cannot be written, that is
    /// logged, neither file is left behind, and the result is empty. `factor` is by default the present content scale
    /// factor.
    static std::optional<std::string> generateAtlas(const Picture& picture, const std::string& folder,
                                                    const std::string& name = "",
                                                    std::optional<int> factor = std::nullopt);
    /// Takes away what was stored at that factor, so that the shipped atlas is found again.
    static void removeAtlas(const std::string& folder, const std::string& name, int factor);
};

}  // namespace framework
