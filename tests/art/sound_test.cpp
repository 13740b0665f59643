/*
 * Two kinds of check on baked sound. The first decodes the shipped MP3 files and measures them:
 * level, peak, length, and how smoothly a loop's end runs into its start. The second feeds short
 * sources to the sound baker and looks at the bytes or the error. Samples are 16-bit and
 * interleaved by channel, which the measuring functions rely on when they step through them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/sound.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "platform/storage/scratch_folder.h"
#include "tools/bake/sound/studio.h"

namespace tests {
namespace {

using namespace platform;
using testing::HasSubstr;

// The size of the lowest 16-bit sample, which counts as 0 decibels. Half of it, 16384, comes to
// about -6.
constexpr double FULL_SCALE = 32768;

// An amplitude of 0 gives minus infinity, so a silent sound fails any lower limit.
double decibels(double amplitude) { return 20 * std::log10(amplitude / FULL_SCALE); }

/// The level of the loudest tenth of a second.
double levelOf(const Sound& sound) {
    // Counted in samples of all channels together: at 44100 in stereo, 4410 * 2 = 8820.
    const size_t window = sound.rate / 10 * sound.channels;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // A running sum of squares: each step adds the newest sample and drops the one that has
        // just left the window.
        sum += std::pow(sound.samples[i], 2) - (i >= window ? std::pow(sound.samples[i - window], 2) : 0);
        loudest = std::max(loudest, sum);
    }
    return decibels(std::sqrt(loudest / static_cast<double>(window)));
}

/// How sharply the wave bends at a frame, counted round the loop. A click is a bend far sharper than those about it.
int bendAt(const Sound& sound, int frame, int channel) {
    // Adding the length before taking the remainder turns -1 into the last frame.
    const auto at = [&](int index) {
        return sound.samples[(sound.frames() + index) % sound.frames() * sound.channels + channel];
    };
    // The second difference: 10, 20, 30 is straight and gives 0, while 10, 20, 10 gives 20.
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

class BakedSounds : public testing::Test {
protected:
    static Sound load(const Path& file) { return decodeMp3(readFile(shippedAsset("audio") / file), file.string()); }

    Singletons app;
};

TEST_F(BakedSounds, AllDecodeAndAreDistinctAndNeitherSilentNorClipped) {
    std::set<std::vector<int16_t>> distinct;
    for (const auto& file : std::filesystem::directory_iterator(shippedAsset("audio"))) {
        SCOPED_TRACE(file.path());
        const Sound sound = load(file);
        const auto [lowest, highest] = std::ranges::minmax(sound.samples);
        EXPECT_GT(levelOf(sound), -35);
        // The peak must stay below about 26000 of 32768. It is worked out as int because -32768
        // has no positive twin in 16 bits.
        EXPECT_LT(decibels(std::max<int>(-lowest, highest)), -2);
        EXPECT_TRUE(distinct.insert(sound.samples).second);
    }
    // Keeps the test from passing on an empty or half-filled folder.
    EXPECT_GE(distinct.size(), 58U);
}

TEST_F(BakedSounds, LoopsKeepTheirBeatAndJoinWithoutAClick) {
    constexpr int NEARBY = 200;
    // The length is beats * 60 / beats a minute: 128 beats at 106 make about 72.45 seconds. One
    // frame of difference is allowed, since a longer gap would be repeated on every round.
    const std::pair<const char*, double> loops[] = {{"music_make.mp3", 128 * 60.0 / 106},
                                                    {"music_gallery.mp3", 96 * 60.0 / 126},
                                                    {"music_race.mp3", 128 * 60.0 / 152},
                                                    {"ambience_make.mp3", 24}};
    const double effectLevel = levelOf(load("ui_click.mp3"));
    for (const auto& [file, seconds] : loops) {
        SCOPED_TRACE(file);
        const Sound sound = load(file);
        EXPECT_NEAR(sound.seconds(), seconds, 1.0 / sound.rate);
        EXPECT_LT(levelOf(sound), effectLevel);
        for (int channel = 0; channel < sound.channels; ++channel) {
            // The sharpest bend among nearly 200 frames on either side of the join sets the
            // measure. Only frames -1 and 0 have neighbours across the join, and they may bend at
            // most half as much again: 150 where 100 is usual.
            int usual = 0;
            for (int away = 2; away < NEARBY; ++away)
                usual = std::max({usual, bendAt(sound, away, channel), bendAt(sound, -1 - away, channel)});
            EXPECT_LE(std::max(bendAt(sound, -1, channel), bendAt(sound, 0, channel)), usual * 3 / 2);
        }
    }
}

TEST_F(BakedSounds, ALibraryGivesItsSoundsByName) {
    std::string library;
    for (const char* name : {"horn", "coin"}) {
        const std::string mp3 = readText(shippedAsset(fmt::format("audio/{}.mp3", name)));
        // An entry is its size in bytes, a space, its name, a line break and then the MP3 itself,
        // with nothing between entries.
        library += fmt::format("{} {}\n{}", mp3.size(), name, mp3);
    }
    EXPECT_EQ(decodeFromLibrary(asBytes(library), "coin", "toys.pak").samples, load("coin.mp3").samples);
    // The start of a name is not enough: "co" must not find "coin".
    EXPECT_ANY_THROW(decodeFromLibrary(asBytes(library), "co", "toys.pak"));
}

class SoundBaker : public testing::Test {
protected:
    bake::Outputs bake(std::string_view source) {
        writeFile(dir / "test.snd", source);
        // The source describes a single sound, so the first job is the one wanted. Errors may come
        // from listing the jobs or from running them, and both happen here.
        return bake::sound::soundJobs(dir.path(), "", "").at(0).run();
    }

    platform::ScratchFolder dir;
};

TEST_F(SoundBaker, MakesTheSameBytesEveryTime) {
    // Noise and scatter sound random, so they are what would differ between two runs.
    constexpr std::string_view RATTLE = "sound rattle\n  noise times=5 scatter=0.1 detune=3 band=900\n";
    EXPECT_EQ(bake(RATTLE).at("audio/rattle.mp3"), bake(RATTLE).at("audio/rattle.mp3"));
}

TEST_F(SoundBaker, StopsAtAMistakeWithItsPlaceAndReason) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"sound a\n  kazoo", "test.snd:2: there is no wave 'kazoo'"},
        {"sound a\n\n  sine hx=440", "test.snd:3: 'sine' has no option hx="},
        {"sound a\n  sine hz=440,high", "test.snd:2: 'high' is not a number"},
        {"sound a\n  part harp\n    C4 D4 | E4", "test.snd:3: a bar has 8 steps"},
        {"sound a\n  part harp\n    C4 H4", "test.snd:2: 'H4' in bar 1 is not a note"},
        {"loop a\n  sine", "test.snd:1: a loop needs chords or a length"}};
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { bake(mistake.first); }, testing::ThrowsMessage<Error>(HasSubstr(mistake.second)));
}

}  // namespace

}  // namespace tests
