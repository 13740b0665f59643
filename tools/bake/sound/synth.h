#pragma once

#include "tools/bake/sound/dice.h"
#include "tools/bake/sound/samples.h"
#include "tools/bake/sound/source.h"

namespace bake::sound {

/// Makes one layer of a recipe: a wave, shaped, filtered and perhaps repeated.
Samples synthesise(const Line& layer, Dice& dice);

}  // namespace bake::sound
