#pragma once

#include "tools/bake/catalogue.h"

namespace bake {

/// Reads an `armature` of the skeletons `file`, or a `symbol` when `file` is empty. The looks' boxes are left for
/// baking.
Figure readFigure(Catalogue& catalogue, const Statement& statement, const std::string& file);

}  // namespace bake
