#pragma once

#include "tools/bake/script.h"
#include "tools/bake/sound/dice.h"
#include "tools/bake/sound/samples.h"

namespace bake::sound {

/// Makes one layer of a recipe: a wave, shaped, filtered and perhaps repeated.
Samples synthesise(const Statement& layer, Dice& dice);

}  // namespace bake::sound
