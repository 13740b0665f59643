/*
 * The sound manager is tried against the real mixer, with time moved by hand. Three items, two of
 * them loops and one a one-shot, all play the same one-second sound, so what happens when can be
 * worked out on paper. Tests start them through the manager, then look at its answers, at the
 * mixer's count of channels and at the volume of the channels they were given.
 */
#include <gtest/gtest.h>

#include "framework/audio/snd_mgr.h"
#include "framework/startup.h"
#include "platform/core/log.h"
#include "platform/storage/xml.h"

namespace tests {
namespace {

using namespace framework;

class SoundManager : public testing::Test {
protected:
    SoundManager() {
        sounds.setJuggler(clock.get());
        sounds.setSounds({{"music", oneSecond}, {"horn", oneSecond}, {"birds", oneSecond}});
    }

    static std::shared_ptr<AudioData> item(std::string_view attributes) {
        return make<AudioData>(XmlNode::parse(fmt::format("<item {}>a.mp3</item>", attributes), "test"));
    }

    // Fades run on the clock and channels on the mixer, so both must move by the same amount.
    void wait(double seconds) {
        clock->advanceTime(seconds);
        mixer.advanceTime(seconds);
    }

    // Declared first, so it exists before the inst() calls below and outlives everything that
    // follows it.
    Singletons app;
    Mixer& mixer = Mixer::inst();
    SndMgr& sounds =
        (installServices(), SndMgr::inst());  // before the sounds, which join their groups as they are made
    std::shared_ptr<Clock> clock = make<Clock>();
    // One channel with 100 samples at 100 a second.
    std::shared_ptr<Sound> oneSecond = std::make_shared<Sound>(Sound{1, 100, std::vector<int16_t>(100)});
    std::shared_ptr<AudioData> music = item("id='music' looped='true' volume='0.6'");
    std::shared_ptr<AudioData> birds = item("id='birds' looped='true' volume='0.5' group='outdoors'");
    std::shared_ptr<AudioData> horn = item("id='horn'");
};

// The first horn lasts from 0 to 1 and the second from 0.6 to 1.6. At 1.2 only the second is left,
// and at 1.8 neither.
TEST_F(SoundManager, OneShotsOverlapAndTheEndOfTheFirstLeavesTheSecondTracked) {
    sounds.playSndByData(*horn);
    wait(0.6);
    sounds.playSndByData(*horn);
    EXPECT_EQ(mixer.channelsPlaying(), 2);
    wait(0.6);
    EXPECT_TRUE(sounds.isPlaying("horn"));
    wait(0.6);
    EXPECT_FALSE(sounds.isPlaying("horn"));
}

TEST_F(SoundManager, ALoopStartedTwiceStillStopsAtOneRequest) {
    sounds.playSndByData(*music);
    sounds.playSndByData(*music);
    // Ten times the length of the sound, so what still plays must be looping.
    wait(10);
    EXPECT_EQ(mixer.channelsPlaying(), 1);
    sounds.stopSndById("music");
    EXPECT_EQ(mixer.channelsPlaying(), 0);
}

TEST_F(SoundManager, ALoopStartedWhileMutedIsHeardAtItsOwnVolumeAfterwards) {
    const std::function<void(bool)> waysToMute[] = {[&](bool on) { sounds.setMuted(on); },
                                                    [&](bool on) { sounds.muteGroupById("main", on); }};
    // The whole manager and the item's group must behave alike. "main" is the group of an item
    // that names none.
    for (const auto& mute : waysToMute) {
        mute(true);
        const auto channel = sounds.playSndByData(*music, true);
        // A one-shot is refused while muted, since it would be over before anyone heard it, but a
        // loop gets a silent channel.
        EXPECT_EQ(sounds.playSndByData(*horn), nullptr);
        // Muting twice must not take the present 0 for the volume to return to.
        mute(true);
        EXPECT_EQ(channel->volume(), 0);
        mute(false);
        EXPECT_DOUBLE_EQ(channel->volume(), 0.6);
    }
}

TEST_F(SoundManager, AGroupScalesAndMutesOnlyItsOwnSounds) {
    const auto tune = sounds.playSndByData(*music);
    const auto song = sounds.playSndByData(*birds, true);
    sounds.muteGroupById("outdoors", true);
    // Set while the group is muted, this must stay unheard until the mute ends, then give 0.5 *
    // 0.5 = 0.25. The music belongs to another group and keeps its 0.6.
    sounds.setGroupVolumeById("outdoors", 0.5);
    EXPECT_EQ(song->volume(), 0);
    sounds.muteGroupById("outdoors", false);
    EXPECT_DOUBLE_EQ(song->volume(), 0.25);
    EXPECT_DOUBLE_EQ(tune->volume(), 0.6);
}

TEST_F(SoundManager, RememberedLoopsComeBackFromTheBackgroundUntilTheyAreCleared) {
    sounds.playSndByData(*music, true);
    sounds.playSndByData(*horn);
    sounds.fadeSnd("music", 1, 0.2);
    sounds.stopAllSnd();
    sounds.recoverSounds();
    EXPECT_EQ(mixer.channelsPlaying(), 1);
    EXPECT_TRUE(sounds.isPlaying("music"));
    // No time has passed, so the fade never ran, yet its target of 0.2 has replaced the 0.6 in the
    // item.
    EXPECT_DOUBLE_EQ(music->volume, 0.2);

    sounds.fClearSounds();
    const log::Capture log;
    sounds.recoverSounds();
    EXPECT_EQ(mixer.channelsPlaying(), 0);
    // With nothing remembered, recovering is no error and stays quiet.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(SoundManager, ANewScreensSoundsReplaceAllButThoseKept) {
    sounds.playSndByData(*music);
    sounds.playSndByData(*birds);
    // The new table lacks both loops. The music plays on because it is in the list of those to
    // keep, and the birds stop.
    sounds.fSetSounds({{"horn", oneSecond}}, SndMgr::Ids{"music"});
    EXPECT_TRUE(sounds.isPlaying("music"));
    EXPECT_EQ(mixer.channelsPlaying(), 1);

    const log::Capture log;
    EXPECT_EQ(sounds.playSndByData(*birds), nullptr);
    EXPECT_TRUE(log.contains("SndMgr playSnd - Error - sound not found birds"));
}

TEST_F(SoundManager, AFadeToSilenceStopsItsChannelAndAReplacedFadeNeverReports) {
    const auto channel = sounds.playSndByData(*music);
    int reports = 0;
    // The next fade replaces this one, whose callback would fail the test if it ever ran.
    sounds.fadeSnd("music", 1, 1, [] { FAIL(); });
    sounds.fadeSnd("music", 2, 0, [&] { ++reports; });
    wait(1);
    // Halfway through two seconds from 0.6 to 0.
    EXPECT_DOUBLE_EQ(channel->volume(), 0.3);
    wait(1);
    // One more second than the fade needs, to show that it reports once and has left the clock.
    wait(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(sounds.isPlaying("music"));
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(clock->size(), 0);
}

}  // namespace

}  // namespace tests
