#pragma once

#include <span>

#include "tools/bake/sound/samples.h"
#include "tools/bake/sound/score.h"

namespace bake::sound {

/// Plays notes on the soundfont's instrument that `part` names, until the last has died away.
Stereo perform(const Statement& part, std::span<const Note> notes, const Path& soundfont);

}  // namespace bake::sound
