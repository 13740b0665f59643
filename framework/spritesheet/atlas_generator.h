#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/core/picture.h"
#include "platform/storage/files.h"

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

    /// The XML and the picture that would be stored at that factor, below the storage directory.
    static Path storedXml(const std::string& folder, const std::string& name, int factor);
    static Path storedPicture(const std::string& folder, const std::string& name, int factor);
    /// Whether anything at all, of any kind, stands in the place of either file at that factor.
    static bool isStored(const std::string& folder, const std::string& name, int factor);
    /// The picture stored at that factor, read back as it was written: both files regular ones (neither is opened
    /// through a link, nor waited on), the XML naming that picture and holding one region, named `name`, that covers
    /// it all. Throws an `Error` that names the file and what is wrong with it, an `Unreachable` when one of them
    /// cannot be read for a reason that is not what it holds.
    static Picture readStoredAtlas(const std::string& folder, const std::string& name, int factor);
    /// Sets aside whatever stands in the place of either file at that factor, as `platform::setAside` does, and gives
    /// the new names. What cannot be renamed is logged and left.
    static std::vector<Path> setAtlasAside(const std::string& folder, const std::string& name, int factor);
};

}  // namespace framework
