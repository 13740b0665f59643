#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int RATE = 44100;

/// One channel of sound, with full scale at 1.
using Samples = std::vector<double>;

struct Stereo {
    Samples left;
    Samples right;
};

size_t sampleCount(double seconds);
double fromDecibels(double decibels);

/// Adds `part` to `whole` from `start` on, and lengthens `whole` as needed.
void mixInto(Samples& whole, const Samples& part, size_t start = 0, double gain = 1);
/// Scales it so that the mean power of its loudest tenth of a second is `decibels` from full scale.
void setLevel(Stereo& sound, double decibels);
/// Turns down what lies about each sample above `ceiling`, gently enough that nothing is heard to bend.
void limit(Stereo& sound, double ceiling);
/// Cuts it to `length`, and lets what was still ringing there sound over the start, as it would the second time round.
void closeLoop(Samples& samples, size_t length);
/// Cuts off the end that is too faint to hear, and fades out what is left.
void trimEnd(Stereo& sound);

}  // namespace bake::sound
