/*
 * Runs whole races through the player and checks what surrounds them: results, saved coins and
 * wins, adverts, the field, the road, touches and pauses. startRacing() leads to a race that is
 * under way, while enter() stops earlier, for tests of the start itself. A RaceDriver steers to
 * the finish and gives the place, counted from 0, so 0 is a win. Tests that restart the player do
 * so to read what was stored or to begin again from the same seed.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/screens/common/digits/counting_counter.h"
#include "tests/game/race/race_test.h"
#include "tools/play/race_driver.h"

namespace tests {
namespace {

using Style = play::RaceDriver::Style;

class Racing : public RaceTest {
protected:
    int drive(Style style) { return play::RaceDriver(player, style).finish(); }

    int wins(Style style, int level, int races) {
        int won = 0;
        for (int i = 0; i < races; ++i) {
            startRacing(level, i % 3);
            won += drive(style) == 0;
        }
        return won;
    }

    // The cast to a reference throws if the node found is not a Counter, which fails the test.
    int coinsShown() const { return dynamic_cast<Counter&>(*player.find("counter")).count(); }
};

TEST_F(Racing, SteeringWellWinsAndSteeringIntoThingsLoses) {
    for (const int level : {EASY, MEDIUM, HARD}) {
        SCOPED_TRACE(level);
        // One race in three may go against the style, so that a single unlucky road does not fail
        // the test.
        EXPECT_GE(wins(Style::Careful, level, 3), 2);
        EXPECT_LE(wins(Style::Reckless, level, 3), 1);
    }
    EXPECT_NO_THROW(errors.check());
}

TEST_F(Racing, AWinAndItsCoinsAreSavedAtTheFinishAndLeadToTheResults) {
    const int winsBefore = saved().racesWon();
    startRacing(EASY);
    ASSERT_EQ(drive(Style::Careful), 0);
    // Read at the finish. The counter keeps this number, and the reward for winning is added only
    // to the saved sum, as the last check shows.
    const int coins = coinsShown();
    EXPECT_GT(coins, 0);

    player.untilShown("next_btn");
    EXPECT_FALSE(player.find("replay_btn"));
    EXPECT_EQ(coinsShown(), coins);
    player.tap("next_btn");
    player.until("results");

    // Starts from the storage again, so the numbers below are those that were written and not
    // those in memory.
    player.restart();
    EXPECT_EQ(saved().racesWon(), winsBefore + 1);
    EXPECT_EQ(saved().coinsCollected(), coins + ApplicationStatics::COINS_PER_RACE_WIN);
}

TEST_F(Racing, ALossKeepsItsCoinsAndOffersAnotherGo) {
    const int winsBefore = saved().racesWon();
    startRacing(HARD);
    ASSERT_GT(drive(Style::Reckless), 0);
    EXPECT_EQ(saved().coinsCollected(), coinsShown());
    EXPECT_EQ(saved().racesWon(), winsBefore);

    selections().RACE_FOR_VIDEO_ADS_COUNT = 2;  // no advert is due
    player.untilShown("replay_btn");
    EXPECT_FALSE(player.find("next_btn"));
    player.tap("replay_btn");
    player.until("level");
}

TEST_F(Racing, ADueAdvertComesAfterALossButNeverAtPlayAgain) {
    startRacing(HARD);
    player.tap("pause");
    player.press("playAgainButton");
    player.until("race");
    // A fresh race and not the old one resumed: nothing travelled, and four racers rather than the
    // old field with a new one added.
    EXPECT_EQ(racer(0).distanceTravelled(), 0);
    EXPECT_EQ(race().soapBoxes().size(), 4);
    EXPECT_EQ(selections().RACE_FOR_VIDEO_ADS_COUNT, 2);

    // Two races have begun by now, the second by play again, and the count stands at 2. After one
    // more, the replay button leads to an advert.
    startRacing(HARD);
    ASSERT_GT(drive(Style::Reckless), 0);
    player.press("replay_btn");
    player.until("video_reward");
    EXPECT_TRUE(player.find("Advert"));
}

TEST_F(Racing, TheSameSeedAndTouchesGiveTheSameRace) {
    const auto run = [this] {
        startRacing(HARD);
        drive(Style::Careful);
        // The factor 1.0 makes the count a double, as std::array needs one type for all its
        // elements. The positions are compared without tolerance, since a repeated run must match
        // exactly.
        return std::array{racer(0).x(), racer(1).x(), racer(2).x(), racer(3).x(), 1.0 * coinsShown()};
    };
    player.restart();
    const auto first = run();
    player.restart();
    EXPECT_EQ(run(), first);
}

TEST_F(Racing, EachLevelHasItsOwnFieldOfDistinctRacers) {
    // The hardest level comes four times, to try several draws of its field.
    for (const int level : {EASY, MEDIUM, HARD, HARD, HARD, HARD}) {
        enter(level);
        std::set<std::string> characters;
        std::set<int> lanes;
        for (const auto& soapBox : race().soapBoxes()) {
            characters.insert(soapBox->progressInfo().id);
            lanes.insert(soapBox->lane);
        }
        // Sets drop duplicates, so two racers with the same character or lane would leave the size
        // short. The hardest level, 2, has to give 4.
        EXPECT_EQ(std::ssize(characters), level + 2);
        EXPECT_EQ(std::ssize(lanes), level + 2);
        EXPECT_EQ(racer(0).progressInfo().id, "arvella");
        EXPECT_NE(racer(0).lane, 0);
    }
}

TEST_F(Racing, TheRoadBeginsWithRampsHasNoHayWhenEasyAndEndsClear) {
    startRacing(EASY);
    std::set<ItemKind> seen;
    const auto look = [&seen] {
        for (const auto& item : MoveManager::inst().items()) {
            // The racers are in the same list as the things on the road and have to be left out.
            if (!item->racer) seen.insert(item->kind);
        }
    };
    // Looks once before the car has gone far, when only the beginning of the road is laid out.
    look();
    EXPECT_THAT(seen, testing::IsSubsetOf({ItemKind::Jump, ItemKind::Coin}));

    double farthest = 0;
    player.waitFor(
        [&] {
            // Looks again at each check, because the items change as the race goes on and one look
            // at the end would miss those already gone.
            look();
            for (const auto& item : MoveManager::inst().items())
                farthest = std::max(farthest, item->racer ? 0 : item->item->x());
            return racer(0).distanceTravelled() >= race().finishLinePosition();
        },
        "the finish");
    // The set is sorted by the order of the kinds, and the list has to match it in full, so hay
    // turning up would fail here.
    EXPECT_THAT(seen,
                testing::ElementsAre(ItemKind::Jump, ItemKind::Hole, ItemKind::Oil, ItemKind::Boost, ItemKind::Coin));
    const Node& line = *player.find("line");
    // The line's x counts from its parent, whose own x is added to compare it with the items.
    EXPECT_LT(farthest, line.parent()->x() + line.x());
    EXPECT_LT(line.parent()->x() + line.x(), racer(0).x());
}

TEST_F(Racing, TheFirstRaceWaitsForItsHelpAndSwipesWaitForTheLights) {
    enter(EASY);
    player.wait(10);
    EXPECT_TRUE(saved().viewedRaceHelp());
    player.tap("close_btn");
    // An upward swipe long enough to change lanes, but made before the lights allow it.
    swipe(-100);
    EXPECT_EQ(racer(0).lane, 3);
    EXPECT_EQ(racer(0).speed(), 0);

    player.waitFor([this] { return racer(0).speed() > 0; }, "the start", 10);
    // Too short to count as a swipe, although the race is running.
    swipe(-15);
    EXPECT_EQ(racer(0).lane, 3);
    // Stays down during the drag, which has to count all the same.
    player.down(1, {600, 300});  // a resting hand
    player.drag({300, 370}, {300, 100}, 0.1);
    EXPECT_EQ(racer(0).lane, 2);
}

TEST_F(Racing, FingersThatSwipeTogetherChangeOneLane) {
    startRacing(EASY);
    ASSERT_EQ(racer(0).lane, 3);
    for (const int fingers : {2, 3}) {
        for (int finger = 1; finger <= fingers; ++finger) player.down(finger, {200.0 + 100 * finger, 300});
        // The fingers move in turn at each height, so they all pass the length of a swipe at about
        // the same time.
        for (const double y : {280, 250, 220}) {
            for (int finger = 1; finger <= fingers; ++finger) player.move(finger, {200.0 + 100 * finger, y});
        }
        for (int finger = 1; finger <= fingers; ++finger) player.up(finger);
        player.wait(1);
    }
    // From lane 3, one lane for the two fingers and one for the three. Counted finger by finger,
    // the swipes would lead further.
    EXPECT_EQ(racer(0).lane, 1);
}

TEST_F(Racing, LeavingTheApplicationPausesARunningRaceUntilItIsResumed) {
    startRacing(EASY);
    player.runtime().setActive(false);
    player.runtime().setActive(true);
    // Coming back to the application does not resume the race, so the car must stand still until
    // the button is tapped.
    const double paused = racer(0).x();
    player.wait(2);
    EXPECT_EQ(racer(0).x(), paused);

    player.tap("resume");
    player.wait(0.5);
    EXPECT_GT(racer(0).x(), paused);
}

TEST_F(Racing, TheCoinCounterStaysUnderThePausePopup) {
    startRacing(EASY);
    player.wait(1);
    ASSERT_TRUE(player.find("counter"));
    player.tap("pause");
    player.untilShown("closeButton");
    EXPECT_TRUE(player.find("counter"));
    player.tap("closeButton");
    player.wait(0.1);
    EXPECT_TRUE(player.find("counter"));
}

TEST_F(Racing, LeavingTheApplicationBetweenTwoRacesLeavesNoPauseBehind) {
    startRacing(EASY);
    for (const double intoTheChange : {0.0, 1.0}) {  // the old race is leaving; the new one is not yet running
        // Sends the menu's command itself, without opening the pause popup whose button would do
        // it.
        player.currentScreen().receiveCommand(
            {ApplicationStatics::MENU_ACTION, std::string(ApplicationStatics::MENU_PLAY_AGAIN)});
        player.wait(intoTheChange);
        player.runtime().setActive(false);
        player.runtime().setActive(true);
        player.until("race");
        EXPECT_FALSE(player.find("resume"));
        // The new race has to get going without anybody tapping resume.
        player.waitFor([this] { return racer(0).speed() > 0; }, "the start", 10);
    }
}

TEST_F(Racing, AnEmptySlotLeadsBackToTheGallery) {
    // The fixture saved no car in this slot.
    selections().RACING_CAR_INDEX = 4;
    player.currentScreen().dispatch(Events::EVT_NAV_TO_SCREEN, "race");
    player.until("gallery");
    EXPECT_TRUE(logged.contains("there is no car data so going to gallery"));
    EXPECT_EQ(selections().RACE_FOR_VIDEO_ADS_COUNT, 1);
}

// Each case gives the start, the coins added, the value after 0.1 seconds, which is two steps, and
// the value in the end. From 998, two steps give 1000 and all twelve give 1010. 9998 and 5 would
// make 10003 but stop at 9999, and a start of 12345 is brought down to 9999 as well.
TEST_F(Racing, ThePurseRollsUpACoinAtATimeAndStopsAtItsLargestNumber) {
    enter(EASY);
    const struct {
        int start, coins, afterTwoSteps, end;
    } cases[]{{998, 12, 1000, 1010}, {7, 0, 7, 7}, {9998, 5, 9999, 9999}, {12345, 1, 9999, 9999}};
    for (const auto& [start, coins, afterTwoSteps, end] : cases) {
        const auto purse = make<CountingCounter>(player.currentScreen().atlases().at("gfx"), animationClock(), start);
        purse->addCount(coins);
        player.wait(0.1);
        EXPECT_EQ(purse->value(), afterTwoSteps);
        player.wait(1);
        EXPECT_EQ(purse->value(), end);
    }
}

}  // namespace
}  // namespace tests
