/*
 * Checks the mixer's sums, timing and fades, then the decoders that feed it. The mixing tests play
 * sounds built in memory and either pull frames through mix, as interleaved left and right floats,
 * or move time on with advanceTime where no frames are pulled. The decoding tests compare samples
 * from raw bytes and from shipped MP3 files, and expect an Error for input that cannot be read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_reader.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace tests {
namespace {

using namespace platform;
using namespace testing;

constexpr int16_t QUARTER = 8192;

// One channel at the mixer's own rate. The default 8192 is a quarter of 32768, so at full volume
// it is heard as 0.25.
std::shared_ptr<Sound> steady(double seconds, int16_t sample = QUARTER) {
    return std::make_shared<Sound>(
        Sound{1, Mixer::RATE, std::vector(static_cast<size_t>(seconds * Mixer::RATE), sample)});
}

class Mixing : public Test {
protected:
    std::vector<float> mix(size_t frames) {
        // Filled with ones, so that a mix that added to the buffer, or left part of it alone,
        // would show.
        std::vector<float> stereo(frames * 2, 1);
        mixer.mix(stereo);
        return stereo;
    }

    // Members are built in this order, so app has to stand before the reference that Mixer::inst()
    // gives.
    Singletons app;
    Mixer& mixer = Mixer::inst();
};

TEST_F(Mixing, AddsChannelsByTheirVolumesAndKeepsTheSidesApart) {
    mixer.play(steady(1), 0, 1, 1);
    mixer.play(std::make_shared<Sound>(Sound{2, Mixer::RATE, {QUARTER, -QUARTER}}), 0, 1, 0.5);
    mixer.setVolume(0.5);
    // Left is (0.25 + 0.125) * 0.5 = 0.1875 and right (0.25 - 0.125) * 0.5 = 0.0625. The second
    // sound is one frame long, so the next frame holds 0.25 * 0.5 on both sides.
    EXPECT_THAT(mix(2), ElementsAre(0.1875, 0.0625, 0.125, 0.125));
}

TEST_F(Mixing, RepeatsWithoutAGapAtTheSoundsOwnRate) {
    // Two frames at half the rate last four output frames, so two plays last eight and the ninth
    // value is silence. The fourth, 0.125, lies between the last frame and the first of the
    // repeat.
    mixer.play(std::make_shared<Sound>(Sound{1, Mixer::RATE / 2, {0, QUARTER}}), 0, 2, 1);
    std::vector<float> left;
    for (int frame = 0; frame < 9; ++frame) left.push_back(mix(1).front());
    EXPECT_THAT(left, ElementsAre(0, 0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125, 0));
}

TEST_F(Mixing, NeitherClipsWhenFullNorClicksWhenStopped) {
    std::vector<std::shared_ptr<Channel>> channels;
    while (auto channel = mixer.play(steady(1), 0, 1, 1)) channels.push_back(channel);
    EXPECT_EQ(channels.size(), Mixer::MAX_CHANNELS);
    EXPECT_THAT(mix(8), Each(AllOf(Gt(0.9F), Le(1))));

    // The others fade out first, so that only the 0.25 of the first channel is left when its own
    // fade is measured.
    for (size_t i = 1; i < channels.size(); ++i) channels[i]->stop();
    mix(Mixer::RATE / 100);
    channels.front()->stop();
    float before = 0.25;
    // The exchange stores this sample and hands back the one before, so neighbours are compared
    // and the last one stays in before.
    for (const float sample : mix(Mixer::RATE / 100)) EXPECT_NEAR(std::exchange(before, sample), sample, 0.01);
    EXPECT_EQ(before, 0);
}

TEST_F(Mixing, WithoutADeviceSoundsEndOnTimeAndStoppedOnesSayNothing) {
    std::vector<std::string> ended;
    const auto play = [&](const char* name, std::shared_ptr<Sound> sound, double start, int plays) {
        auto channel = mixer.play(std::move(sound), start, plays, 1);
        channel->addEventListener(Channel::SOUND_COMPLETE, channel.get(), [&, name] { ended.emplace_back(name); });
        return channel;
    };
    // Due at 3 s; "late start" begins halfway in and is due at 0.5 s, and "empty" ends in the
    // first step whatever its 999 plays. "stopped" would have ended at 0.1 s.
    play("thrice", steady(1), 0, 3);
    play("late start", steady(1), 0.5, 1);
    play("empty", std::make_shared<Sound>(), 0, 999);
    play("stopped", steady(0.1), 0, 1)->stop();

    mixer.advanceTime(0.4);
    EXPECT_THAT(ended, ElementsAre("empty"));
    mixer.advanceTime(2.5);
    EXPECT_THAT(ended, ElementsAre("empty", "late start"));
    mixer.advanceTime(0.2);
    mixer.advanceTime(5);
    EXPECT_THAT(ended, ElementsAre("empty", "late start", "thrice"));
    EXPECT_EQ(mixer.channelsPlaying(), 0);
}

TEST(Decoding, RawSamplesAreLittleEndianAndAHalfFrameIsDropped) {
    const Bytes bytes{0x00, 0x80, 0xff, 0x7f, 0x01, 0x02, 0x03};
    // Four bytes make a frame, so the last three are dropped.
    EXPECT_THAT(decodePcm(bytes, 2, 44100, 16).samples, ElementsAre(-32768, 32767));
    // Single bytes are unsigned around 128: 0xff gives (255 - 128) * 256 = 32512. Three whole
    // frames fit into seven bytes.
    EXPECT_THAT(decodePcm(bytes, 2, 44100, 8).samples, ElementsAre(-32768, 0, 32512, -256, -32512, -32256));
}

TEST(Decoding, ALongSoundStaysCodedAndGivesTheSameSamplesAsItPlaysAndRepeats) {
    const Singletons app;
    const Bytes bytes = readFile(shippedAsset("audio/music_gallery.mp3"));
    const Sound decoded = decodeMp3(bytes, "music");
    const Sound coded = readMp3(bytes, "music");
    ASSERT_TRUE(coded.coded);
    EXPECT_TRUE(coded.samples.empty());
    EXPECT_EQ(coded.frames(), decoded.frames());
    EXPECT_EQ(coded.channels, decoded.channels);
    EXPECT_FALSE(readMp3(readFile(shippedAsset("audio/ui_click.mp3")), "click").coded);

    // As the mixer asks for them at half the rate: each frame twice, with the one after it, and round again, past the
    // beginning that the reader keeps.
    SoundReader reader(coded);
    const size_t frames = decoded.frames();
    size_t wrong = 0;
    for (size_t step = 0; step < 2 * (frames + 10000); ++step) {
        const size_t frame = step / 2 % frames;
        for (const size_t at : {frame, (frame + 1) % frames}) {
            for (size_t side = 0; side < 2; ++side) {
                // The remainder gives both sides the one sample of a mono sound.
                wrong += reader.sample(at, side) != decoded.samples[at * decoded.channels + side % decoded.channels];
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Decoding, MalformedFilesAreErrorsThatNameThem) {
    const std::string malformed[] = {"",
                                     "text",
                                     std::string(5000, '\xff'),
                                     std::string(200 << 10, '\xff'),
                                     "ID3\3\1\1\x7f\x7f\x7f\x7f",
                                     "4 a\nabc",
                                     "3 a\nabc",
                                     "3 a",
                                     "18446744073709551615 a\nabc"};
    // Each input has to fail in all three readers. The length 18446744073709551615 is 2^64 - 1, so
    // adding an offset to it in 64 bits would wrap round.
    for (const std::string& bytes : malformed) {
        EXPECT_THAT([&] { decodeMp3(asBytes(bytes), "bad.mp3"); }, ThrowsMessage<Error>(HasSubstr("bad.mp3")));
        EXPECT_THAT([&] { readMp3(Bytes(bytes.begin(), bytes.end()), "bad.mp3"); },
                    ThrowsMessage<Error>(HasSubstr("bad.mp3")));
        EXPECT_THAT([&] { decodeFromLibrary(asBytes(bytes), "a", "bad.pak"); },
                    ThrowsMessage<Error>(HasSubstr("bad.pak")));
    }
}

}  // namespace

}  // namespace tests
