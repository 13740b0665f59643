/*
 * Checks what a win leads to: the blueprint animation and text, the coins paid and the number
 * shown on the counter. Most tests set up wins or coins in CustomUserData, go to the results
 * screen and compare what it shows with what is saved.
 */
#include <gtest/gtest.h>

#include "game/screens/results/results_screen.h"
#include "platform/core/log.h"
#include "tools/play/player.h"

namespace game {
namespace {

int shownCoins(const play::Player& player) { return dynamic_cast<results::Counter&>(*player.find("counter")).value(); }

TEST(ResultsScreen, EveryThirdWinFinishesABlueprint) {
    struct Case {
        int wins;
        const char* movement;
        const char* text;
    };
    // Each blueprint takes three wins, and the numbering starts at 2. Win 5 is the second step of
    // the second blueprint, hence bluprint3_2; win 10 comes after three full ones and gets
    // bluprint_all.
    for (const auto& [wins, movement, text] :
         {Case{1, "bluprint2_1", "results_won_1"}, Case{3, "bluprint2_3", "results_won_3"},
          Case{5, "bluprint3_2", "results_won_2"}, Case{9, "bluprint4_3", "results_won_3"},
          Case{10, "bluprint_all", "results_won_all"}}) {
        const BodyProgress progress = BodyProgress::after(wins + CustomUserData::WINS_PER_BODY);
        EXPECT_EQ(progress.movement, movement);
        EXPECT_STREQ(progress.text.id, text);
    }
}

TEST(ResultsScreen, EveryWinnerAndEveryBlueprintHasItsAnimation) {
    play::Player player;
    const log::Capture log;
    for (const std::string_view character : ApplicationStatics::CHARACTERS) {
        ApplicationStatics::inst().CURRENT_CHARACTER = character;
        // Adding a win on each pass moves the blueprint on along with the character, so the loop
        // goes through both kinds of animation.
        CustomUserData::inst().wonRace();
        player.goTo("results");
        player.untilShown("next_btn");
    }
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

TEST(ResultsScreen, AWinIsPaidOnceHoweverOftenTheLegalPagesAreRead) {
    play::Player player;
    CustomUserData::inst().addCoins(120);
    player.goTo("results");
    player.wait(1);
    // A win pays 50, from 120 to 170, but the counter climbs gradually and is near 140 after a
    // second. The purse must stay at 170 after both returns.
    EXPECT_NEAR(shownCoins(player), 140, 1);
    for (const char* page : {"web_tou", "web_privacy"}) {
        player.goTo(page);
        player.goTo("results");
        player.wait(3);
        EXPECT_EQ(shownCoins(player), 170);
        EXPECT_EQ(CustomUserData::inst().coinsCollected(), 170);
    }
}

TEST(ResultsScreen, TheCounterStopsAtItsLargestNumberWhileThePurseGoesOn) {
    play::Player player;
    CustomUserData::inst().addCoins(9990);
    CustomUserData::inst().setCarData(0, {.wheelDatas = {{}, {}}});
    player.goTo("results");
    player.untilShown("next_btn");
    // 9990 and the 50 for the win make 10040. The counter stops at 9999, while the saved amount is
    // not cut.
    EXPECT_EQ(shownCoins(player), 9999);
    EXPECT_EQ(CustomUserData::inst().coinsCollected(), 10040);

    player.tap("next_btn");
    player.until("bonus_title");
    EXPECT_TRUE(CustomUserData::inst().hasMovedFromResults());
}

}  // namespace
}  // namespace game
