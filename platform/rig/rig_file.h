#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rig/rig.h"

namespace platform {

/// Skeleton XML: rigs as text.
///
/// A skeletal picture is a PNG of an atlas that carries this text in the chunk `SKELETON_CHUNK` and its atlas XML in
/// `ATLAS_CHUNK`. Its rigs are in logical units at every `scale`.
///
/// A symbol is the file `SYMBOL_FOLDER` + its full name + ".xml" below the asset folder, holding one rig in art units.
/// Each look's picture is `SYMBOL_FOLDER` + `Look::picture` followed by ".png", "@2x.png" and "@4x.png", which fill its
/// box with a quarter, a half and one pixel to the unit.
struct RigFile {
    double scale = 1;  ///< of a skeletal picture: its pixels to a logical unit
    std::vector<Rig> rigs;
};

inline constexpr std::string_view SKELETON_CHUNK = "skEl";
inline constexpr std::string_view ATLAS_CHUNK = "atLs";
inline constexpr std::string_view SYMBOL_FOLDER = "symbols/";

std::string writeRigFile(RigFile file);
/// Throws an `Error` that names `fileName` unless the text is well-formed and every index and number in it makes sense.
RigFile readRigFile(std::string_view text, std::string_view fileName);

}  // namespace platform
