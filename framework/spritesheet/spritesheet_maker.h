#pragma once

#include "framework/prelude.h"
#include "platform/clips/clip.h"
#include "platform/display/texture_atlas.h"

namespace framework::SpritesheetMaker {

inline constexpr int PAD = 1;
inline constexpr int MAX_SIZE = 2048;

/// An atlas with one region for each frame, named `prefix` and the frame's number in four digits. Frames that look the
/// same share their pixels. Leaves the clip on its last frame. Throws an `Error` when the frames do not fit into
/// `MAX_SIZE`.
std::shared_ptr<TextureAtlas> makeSpriteSheet(Clip& clip, const std::string& prefix = "frame");
/// The same of a new instance of the symbol.
std::shared_ptr<TextureAtlas> makeSpriteSheetClass(const std::string& symbol, const std::string& prefix = "frame");
int getNextPowerOfTwo(int number);

}  // namespace framework::SpritesheetMaker
