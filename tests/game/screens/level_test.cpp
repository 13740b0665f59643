/*
 * Checks that picking a track and then a difficulty stores the race's settings in
 * ApplicationStatics, and that the open menu keeps the track buttons from reacting. The two
 * choices come one after the other on the same screen: difficulty buttons appear only once a track
 * is tapped.
 */
#include <gtest/gtest.h>

#include "game/data/custom_user_data.h"
#include "tools/play/player.h"

namespace game {
namespace {

TEST(LevelScreen, ATrackAndThenADifficultySetUpTheRace) {
    struct Choice {
        const char* track;
        const char* level;
        int trackIndex, levelIndex;
        double speed;
    };
    // Indices count from zero, and speed follows the difficulty, not the track: 300, 400 and 500
    // for levels 1, 2 and 3.
    for (const Choice& choice : {Choice{"track1", "level_3", 0, 2, 500}, Choice{"track2", "level_1", 1, 0, 300},
                                 Choice{"track3", "level_2", 2, 1, 400}}) {
        play::Player player;
        player.goTo("level");
        player.wait(1);
        EXPECT_FALSE(player.find(choice.level));
        player.tap(choice.track);
        player.wait(1);
        EXPECT_FALSE(player.find(choice.track));
        // Choosing the track alone must not count as having raced; only the difficulty does that.
        EXPECT_FALSE(CustomUserData::inst().hasRaced());
        player.tap(choice.level);

        const auto& selections = ApplicationStatics::inst();
        EXPECT_EQ(selections.TRACK_INDEX, choice.trackIndex);
        EXPECT_EQ(selections.SELECTED_LEVEL, choice.levelIndex);
        EXPECT_EQ(selections.MAX_MOVE_PER_UPDATE, choice.speed);
        EXPECT_TRUE(CustomUserData::inst().hasRaced());
    }
}

TEST(LevelScreen, TheButtonsRestWhileTheMenuIsOpen) {
    play::Player player;
    player.goTo("level");
    player.wait(1);
    player.tap("settings");
    player.untilShown("MenuPopup/closeButton");
    player.tap(player.find("track2")->globalBounds().topLeft() + Point{4, 80});
    // Track 0 means the tap changed nothing. The same button gives 1 once the menu is closed, so
    // it was the menu that held it back.
    EXPECT_EQ(ApplicationStatics::inst().TRACK_INDEX, 0);

    player.tap("MenuPopup/closeButton");
    player.wait(1);
    player.tap("track2");
    EXPECT_EQ(ApplicationStatics::inst().TRACK_INDEX, 1);
}

}  // namespace
}  // namespace game
