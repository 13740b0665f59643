/*
 * Arithmetic on sample buffers: mixing, levelling, limiting, looping and trimming. Both channels
 * of a Stereo get the same gain at each sample, which keeps the balance between them, and they
 * must be equally long. Levels in decibels become factors through fromDecibels.
 */
#include "tools/bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake::sound {
namespace {

double peakAt(const Stereo& sound, size_t i) { return std::max(std::abs(sound.left[i]), std::abs(sound.right[i])); }

void scaleAt(Stereo& sound, size_t i, double gain) {
    sound.left[i] *= gain;
    sound.right[i] *= gain;
}

}  // namespace

// Rounds to the nearest sample and takes negative times as 0: half a second is 22050.
size_t sampleCount(double seconds) { return std::lround(std::max(seconds, 0.0) * RATE); }

// The factor is for amplitude, not power: -20 gives 0.1.
double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

void mixInto(Samples& whole, const Samples& part, size_t start, double gain) {
    whole.resize(std::max(whole.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) whole[start + i] += part[i] * gain;
}

void setLevel(Stereo& sound, double decibels) {
    constexpr size_t WINDOW = RATE / 10;
    const auto power = [&](size_t i) { return (sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i]) / 2; };
    double sum = 0;
    // Not 0, so that silence gets a huge but finite gain, which leaves its zeros at zero.
    double loudest = std::numeric_limits<double>::min();
    for (size_t i = 0; i < sound.left.size(); ++i) {
        // A running sum over the last 4410 samples: each step adds the newest and drops the one
        // that has left the window.
        sum += power(i) - (i >= WINDOW ? power(i - WINDOW) : 0);
        loudest = std::max(loudest, sum);
    }
    const double gain = fromDecibels(decibels) / std::sqrt(loudest / WINDOW);
    for (size_t i = 0; i < sound.left.size(); ++i) scaleAt(sound, i, gain);
}

void limit(Stereo& sound, double ceiling) {
    constexpr double RECOVERY = 1 / (0.02 * RATE);  // of the gain, in each sample away from a peak
    Samples gains(sound.left.size());
    double gain = 1;
    // Going backwards makes the gain sink ahead of a peak. A peak of twice the ceiling needs 0.5,
    // and the descent from 1 starts 441 samples earlier.
    for (size_t i = gains.size(); i-- > 0;) {
        gain = gains[i] = std::min(gain + RECOVERY, ceiling / std::max(peakAt(sound, i), ceiling));
    }
    // Going forwards makes it recover just as slowly after the peak, without exceeding what the
    // first pass allows.
    for (size_t i = 0; i < gains.size(); ++i) {
        gain = std::min(gain + RECOVERY, gains[i]);
        scaleAt(sound, i, gain);
    }
}

void closeLoop(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop wrap more than once: with a length of 100,
    // sample 250 lands on 50.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trimEnd(Stereo& sound) {
    constexpr size_t FADE = RATE / 50;
    const double faint = fromDecibels(-48);
    size_t length = sound.left.size();
    while (length > 0 && peakAt(sound, length - 1) < faint) --length;
    // The fade lies over the faint samples just cut, or over added silence, so the audible part
    // keeps its strength.
    length += FADE;
    sound.left.resize(length);
    sound.right.resize(length);
    for (size_t i = 0; i < FADE; ++i) scaleAt(sound, length - 1 - i, static_cast<double>(i) / FADE);
}

}  // namespace bake::sound
