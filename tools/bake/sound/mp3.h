#pragma once

#include "platform/storage/files.h"
#include "tools/bake/sound/samples.h"

namespace bake::sound {

/// The file records the exact length, so that a decoder can loop it without a gap.
platform::Bytes encodeMp3(const Stereo& sound, int channels);

}  // namespace bake::sound
