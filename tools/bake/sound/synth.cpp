/*
 * Turns one layer of a recipe into samples. Each repetition passes through oscillate for the bare
 * wave, filter for its colour and shape for its outline, and synthesise mixes the result into the
 * sum. Curves such as hz, band and shape move within one sounding, while every, climb and swell
 * move across the repetitions. Noise and random offsets draw on one Dice in turn, so a change in
 * the number or order of rolls changes what follows.
 */
#include "tools/bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/curve.h"

namespace bake::sound {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_HZ = 10000;  // overtones above this only add harshness

/// A pure tone within a wave: its frequency as a multiple of the wave's, its strength, and how fast it dies away.
struct Partial {
    double ratio;
    double gain;
    // An exponent on the layer's fall: where the wave has lost 6 dB, a partial with 2 here has
    // lost 12.
    double fading = 1;
};

// A stride of 2 keeps the odd harmonics, and harmonic n has the gain 1 / n^slope: (9, 2, 2) gives
// 1, 3, 5, 7 and 9 with gains from 1 and 1/9 down to 1/81.
std::vector<Partial> harmonics(int count, int stride, double slope) {
    std::vector<Partial> partials;
    for (int n = 1; n <= count; n += stride) partials.push_back({static_cast<double>(n), std::pow(n, -slope)});
    return partials;
}

/// None, for noise.
std::vector<Partial> partialsOf(const Statement& layer) {
    const std::string& wave = layer.keyword();
    if (wave == "noise") return {};
    if (wave == "sine") return harmonics(1, 1, 0);
    if (wave == "triangle") return harmonics(9, 2, 2);
    if (wave == "square") return harmonics(25, 2, 1);
    if (wave == "saw") return harmonics(40, 1, 1);
    if (wave == "voice") return harmonics(30, 1, 0.8);
    if (wave == "wood") return {{1, 1}, {2.57, 0.5, 1.8}, {4.2, 0.25, 3}, {6.3, 0.1, 4}};
    if (wave == "bell") return {{1, 1}, {1.004, 0.4}, {2.02, 0.3, 1.6}, {2.76, 0.35, 2}, {5.4, 0.12, 4}};
    if (wave == "metal")
        return {{1, 1}, {1.47, 0.8, 1.2}, {2.09, 0.7, 1.5}, {2.56, 0.5, 2}, {3.71, 0.4, 2.5}, {5.2, 0.2, 3}};
    layer.fail("there is no wave '{}'", wave);
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    Output pass(double input, double hz, double q) {
        // The tangent runs to infinity at half of RATE, so the frequency is held below that.
        const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, RATE * 0.45) / RATE);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
        const double low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        // Divided by q, the band passes its centre at full strength whatever q is, and the three
        // outputs add up to the input.
        return {low, band / q, input - band / q - low};
    }

private:
    double _band = 0;
    double _low = 0;
};

/// The three resonances of a small mouth as it moves through the layer's vowels.
std::array<Curve, 3> formantsOf(const Statement& layer) {
    constexpr std::string_view VOWELS = "aeioum";
    constexpr std::array<std::array<double, 3>, VOWELS.size()> HZ{{{950, 1450, 3100},
                                                                   {620, 2250, 3100},
                                                                   {380, 2800, 3500},
                                                                   {580, 980, 3000},
                                                                   {400, 850, 2900},
                                                                   {260, 500, 2400}}};
    std::array<Curve, 3> formants;
    for (const char letter : layer.option("says")) {
        const size_t vowel = VOWELS.find(letter);
        if (vowel == std::string_view::npos) layer.fail("a voice can only say the letters '{}'", VOWELS);
        // Each letter adds a point to all three curves, so they stay equally long and filter need
        // only ask the first whether there is a mouth.
        for (size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(HZ[vowel][i]);
    }
    return formants;
}

/// A steady wobble of pitch or loudness.
struct Wobble {
    Wobble(const Statement& layer, const std::string& key)
        : depth(curveOf(layer, key, {{0}})), rate(curveOf(layer, key + "-hz", {{6}})) {}

    /// Between minus and plus its depth.
    double next(double progress) {
        phase += TURN * rate.at(progress) / RATE;
        return depth.at(progress) * std::sin(phase);
    }

    Curve depth;
    Curve rate;
    double phase = 0;
};

/// One sounding of the bare wave, `pitch` times as high as written.
Samples oscillate(const Statement& layer, double pitch, Dice& dice) {
    const std::vector<Partial> partials = partialsOf(layer);
    const Curve hz = curveOf(layer, "hz", {{440}});
    const double fall = layer.number("fall", 0);
    Wobble vibrato(layer, "vibrato");

    Samples samples(sampleCount(layer.number("for", 0.1)));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
        const double now = hz.at(progress) * pitch * std::exp2(vibrato.next(progress) / 12);
        const double fallen = fromDecibels(-fall * progress);
        // A running sum keeps the wave unbroken while the pitch moves. It is not wrapped at a full
        // turn, because partials with ratios such as 2.57 would jump there.
        phase += TURN * now / RATE;
        if (partials.empty()) samples[i] = dice.roll() * fallen;
        for (const Partial& partial : partials) {
            // An overtone fades as it nears HIGHEST_HZ instead of stopping short: at 440 Hz the
            // ninth harmonic, at 3960 Hz, keeps 0.604 of its gain.
            const double room = 1 - now * partial.ratio / HIGHEST_HZ;
            // Leaving the loop here relies on the partials being listed by rising ratio.
            if (room <= 0) break;
            samples[i] += std::sin(phase * partial.ratio) * partial.gain * room * std::pow(fallen, partial.fading);
        }
    }
    return samples;
}

// The mouth comes first, then band, high and low. Of these only band follows the pitch of the
// repetition. The filters carry state from sample to sample, so each sounding starts with fresh
// ones.
void filter(Samples& samples, const Statement& layer, double pitch) {
    constexpr double FLAT_Q = 0.707;
    constexpr double FORMANT_Q = 5;
    const Curve low = curveOf(layer, "low", {{HIGHEST_HZ}});
    const Curve high = curveOf(layer, "high", {{30}});
    const Curve band = curveOf(layer, "band");
    const double q = layer.number("q", 2);
    const std::array<Curve, 3> formants = formantsOf(layer);
    if (q <= 0) layer.fail("q must be above 0");

    Filter lowPass, highPass, bandPass;
    std::array<Filter, 3> mouth;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
        double sample = samples[i];
        if (formants.front()) {
            sample = 0;
            for (size_t n = 0; n < mouth.size(); ++n)
                sample += mouth[n].pass(samples[i], formants[n].at(progress), FORMANT_Q).band;
        }
        if (band) sample = bandPass.pass(sample, band.at(progress) * pitch, q).band;
        sample = highPass.pass(sample, high.at(progress), FLAT_Q).high;
        samples[i] = lowPass.pass(sample, low.at(progress), FLAT_Q).low;
    }
}

void shape(Samples& samples, const Statement& layer) {
    constexpr double RISE = 0.001 * RATE;  // however it is shaped, it neither starts nor stops with a click
    constexpr double RELEASE = 0.008 * RATE;
    const Curve outline = curveOf(layer, "shape", {{1}});
    Wobble tremolo(layer, "tremolo");
    const auto length = static_cast<double>(samples.size());
    // The smallest of the three factors wins: the first sample is silent, and a sounding shorter
    // than 9 ms never reaches its full height.
    for (double i = 0; double& sample : samples) {
        sample *=
            outline.at(i / length) * (1 + tremolo.next(i / length)) * std::min({1.0, i / RISE, (length - i) / RELEASE});
        ++i;
    }
}

}  // namespace

Samples synthesise(const Statement& layer, Dice& dice) {
    layer.allowOnly(
        "at db pan for hz shape fall vibrato vibrato-hz tremolo tremolo-hz low high band q says "
        "times every climb swell scatter detune");
    const double times = layer.number("times", 1);
    const Curve every = curveOf(layer, "every", {{0.1}});
    const Curve climb = curveOf(layer, "climb", {{0}});
    const Curve swell = curveOf(layer, "swell", {{1}});
    const double scatter = layer.number("scatter", 0);
    const double detune = layer.number("detune", 0);

    Samples all;
    double start = 0;
    for (int n = 0; n < times; ++n) {
        // Five times give 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 keeps a single sounding
        // at 0 instead of dividing by zero.
        const double progress = n / std::max(times - 1, 1.0);
        // In semitones, so a climb of 12 is an octave. The dice roll even when detune is 0, so
        // later rolls do not depend on that setting.
        const double pitch = std::exp2((climb.at(progress) + detune * dice.roll()) / 12);
        Samples once = oscillate(layer, pitch, dice);
        filter(once, layer, pitch);
        shape(once, layer);
        // Scatter can only delay a sounding, and start does not take it up, so the delays do not
        // pile up.
        mixInto(all, once, sampleCount(start + scatter * std::abs(dice.roll())), swell.at(progress));
        start += every.at(progress);
    }
    return all;
}

}  // namespace bake::sound
