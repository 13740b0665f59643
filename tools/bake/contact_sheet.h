#pragma once

#include "tools/bake/catalogue.h"

namespace bake {

struct SheetOptions {
    double zoom = 0;           ///< pixels to a unit; 0 for whatever fills the page
    std::string frames = "8";  ///< how many poses, or FROM..TO
    std::string background = "#fff6e3";
};

/// A picture for judging art. `words` are "drawing FILE", "atlas NAME", "movement FILE [ARMATURE [MOVEMENT]]" or
/// "symbol NAME".
Picture contactSheet(Catalogue& catalogue, const std::vector<std::string>& words, const SheetOptions& options);

}  // namespace bake
