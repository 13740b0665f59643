#pragma once

#include <memory>

namespace platform {

class Mixer;

/// Plays the mixer through the machine's audio device for as long as the result is held. Null, and logged, without one.
std::shared_ptr<void> openAudioOutput(Mixer& mixer);

}  // namespace platform
