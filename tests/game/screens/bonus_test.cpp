/*
 * Plays the bonus flight through a simulated player and checks its timing, pay, practice, touches
 * and menus; the star pen, a scenery layer and the opponents are also driven on their own. The
 * fixture saves a car before a test enters the screen. Most flight tests first use up the three
 * practices, then wait until the world's x is below 0, and from there read heights and counts from
 * the world and its car. Heights grow downwards, so a rising car has a falling y. Many checks
 * count steps, because a run with the same seed and the same touches repeats exactly.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/audio/snd_mgr.h"
#include "game/screens/bonus/bonus_game_screen.h"
#include "platform/core/log.h"
#include "tests/game/ink.h"
#include "tests/game/saved_car.h"
#include "tools/play/error_watch.h"
#include "tools/play/pilot.h"

namespace game::bonus {
namespace {

using App = ApplicationStatics;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FINGER = 1;
constexpr Point SKY{150, 250};

// The spacing asked for is 75, rounded up to whole steps: 25 steps of 3 make 75, 13 steps of 6
// make 78 and 4 steps of 20 make 80. The first star comes with the first step that moves the pen.
TEST(BonusPen, AnnouncesStarsAWholeNumberOfStepsApart) {
    for (const auto& [step, gap] : {std::pair{3, 75}, {6, 78}, {20, 80}}) {
        StarPositioner pen(256, 75);
        std::vector<double> places;
        pen.addEventListener(StarPositioner::CREATE_STAR, &pen, [&](Point at) { places.push_back(at.x); });
        pen.updateXMove(0);
        EXPECT_EQ(pen.y(), 200) << "a step of 0 must not divide";
        while (places.size() < 3) pen.updateXMove(step);
        EXPECT_THAT(places, ElementsAre(256 + step, 256 + step + gap, 256 + step + 2 * gap));
    }
}

// The pen starts with the limits 100 above and 200 below, and all the new limits are set before it
// moves.
TEST(BonusPen, TakesANewLimitOnlyWhenItTurnsTowardsIt) {
    StarPositioner pen(0, 75, 100, 200);
    pen.setUpperLimit(80);
    pen.setUpperLimit(60);
    pen.setLowerLimit(300);
    const auto after = [&](int steps) {
        while (steps-- > 0) pen.updateXMove(3);
        return pen.y();
    };
    // The first turn is still at the old lower limit of 200, though 300 is already set. The next
    // swing goes to 60, the last upper limit given, so 80 is not seen, and the one after that
    // reaches 300.
    EXPECT_NEAR(after(50), 200, 1e-6);
    EXPECT_NEAR(after(100), 60, 1e-6);
    EXPECT_NEAR(after(100), 300, 1e-6);
}

// The members are built before the constructor's body runs, so the car is saved with the player
// already in place.
class Bonus : public testing::Test {
protected:
    Bonus() { tests::saveCar(); }
    // The check reports by throwing, and an exception that left a destructor would end the whole
    // test program. Here it becomes an ordinary failure of the test.
    ~Bonus() override { EXPECT_NO_THROW(errors->check()); }

    static CustomUserData& saved() { return CustomUserData::inst(); }
    // The cast throws unless the bonus game is the current screen, so go there before using this
    // or world().
    BonusGameScreen& screen() { return dynamic_cast<BonusGameScreen&>(player.currentScreen()); }
    const BonusGame& world() { return screen().world(); }
    bool shown(std::string_view name) { return player.find(name) != nullptr; }

    // Practice is offered until its help has been viewed three times. Raising the count to 3 first
    // makes the flight start without it.
    void enterWithoutPractice() {
        while (saved().viewedBonusHelp() < 3) saved().bonusHelpViewed();
        player.goTo(App::SCREEN_BONUS_GAME);
    }
    void closeMenu() {
        player.untilShown("MenuPopup/closeButton");
        player.tap("MenuPopup/closeButton");
        player.wait(1);
    }

    /// Holds the sky with one finger for 0.8 s while `others` more fingers, at most two, come down and lift again
    /// beside it. Each touch takes a step, so a finger that is not used waits its step instead.
    void holdWhileOthersTap(int others) {
        const auto eachOther = [&](auto act) {
            for (int other = 1; other <= 2; ++other) other <= others ? act(FINGER + other) : player.runtime().step();
        };
        player.down(FINGER, SKY);
        player.wait(0.3);
        // With FINGER at 1 and SKY at x 150, finger 2 comes down at x 300 and finger 3 at x 450,
        // both at the height of the first.
        eachOther([&](int finger) { player.down(finger, SKY + Point{150.0 * (finger - FINGER), 0}); });
        player.wait(0.2);
        eachOther([&](int finger) { player.up(finger); });
        player.wait(0.3);
    }

    log::Capture logged;
    play::Player player;
    // Optional so that a test which restarts the player can put a new watch in its place. It is
    // declared after the player it watches, and so is destroyed before it.
    std::optional<play::ErrorWatch> errors{player};
};

TEST_F(Bonus, TheIntroAndTheTakeOffKeepTheirTimesAndPlaces) {
    enterWithoutPractice();
    // Returns 0 if the condition already holds. One that is never met gives 1000, which fails the
    // comparison instead of hanging the test.
    const auto stepsUntil = [&](auto condition) {
        int steps = 0;
        for (; !condition() && steps < 1000; ++steps) player.runtime().step();
        return steps;
    };
    const Car& car = world().car();
    const auto playing = [](const char* id) { return SndMgr::inst().isPlaying(id); };

    // This count is dropped: it only brings the test to the step at which the trolley is first
    // heard. Each later count starts where the one before it ended.
    stepsUntil([&] { return playing("trolley"); });
    EXPECT_EQ(stepsUntil([&] { return world().onStage(); }), 78);
    EXPECT_EQ(stepsUntil([&] { return car.x() > -40; }), 37 + 1);
    EXPECT_NEAR(car.y(), 176, 1);
    EXPECT_NEAR(car.degrees(), 57.3, 0.1);

    EXPECT_EQ(stepsUntil([&] { return car.x() == 344; }), 64 - 1);
    EXPECT_NEAR(car.y(), 129, 1);
    EXPECT_NEAR(car.degrees(), -45.4, 0.1);
    EXPECT_FALSE(playing("trolley"));

    EXPECT_EQ(stepsUntil([&] { return playing("music"); }), 43);
    EXPECT_NEAR(car.y(), 49.7, 0.1);
    EXPECT_NEAR(car.degrees(), -11.0, 0.1);

    player.wait(3);
    // By now the car's origin should rest at 30% of the stage's width, whatever that width is.
    EXPECT_NEAR(car.localToGlobal({}).x, player.stageSize().x * 0.3, 2);
}

TEST_F(Bonus, APilotFliesThroughRingAfterRingOnEveryTrackAndKeepsThePay) {
    int purse = 0;
    for (int track = 0; track < 3; ++track) {
        App::inst().TRACK_INDEX = track;
        enterWithoutPractice();
        player.waitFor([&] { return world().x() < 0; }, "the flight");
        play::Pilot pilot(player);
        while (world().ringsHit() < 12 && !shown("results_panel")) pilot.steer();
        // The loop also ends when the results come early, so the count must be checked before
        // going on.
        ASSERT_EQ(world().ringsHit(), 12) << "track " << track;
        // With no finger to lift it the car comes down, which ends the flight and brings the
        // results.
        pilot.letGo();

        player.untilShown("results_panel");
        EXPECT_GT(world().starsCollected(), 0);
        // Ten stars or one ring make a coin, and the rest is dropped for each flight: 37 stars and
        // 12 rings are 157 / 10 = 15 coins. The counts are read now, not taken as 12, since they
        // are final only with the results.
        purse += (world().starsCollected() + 10 * world().ringsHit()) / 10;
        // Leaves time for a second payment to show itself, which the exact comparison would catch.
        player.wait(5);
        EXPECT_EQ(saved().coinsCollected(), purse) << "paid once";
    }
    player.tap("replay_btn");
    player.until(App::SCREEN_LEVEL);
    // A new run has to read the coins back from the save.
    player.restart();
    EXPECT_EQ(saved().coinsCollected(), purse);
}

TEST_F(Bonus, ARingMetAsTheScreenLeavesIsNotHeardAndIsNoFault) {
    // The same seed flies the same way: the second flight stops one step short of the ring that the first one met.
    const auto flyTowardsTheFirstRing = [&](int mostSteps) {
        enterWithoutPractice();
        player.waitFor([&] { return world().x() < 0; }, "the flight");
        play::Pilot pilot(player);
        int steps = 0;
        for (; world().ringsHit() == 0 && steps < mostSteps; ++steps) pilot.steer();
        return steps;
    };
    const int stepsToTheRing = flyTowardsTheFirstRing(60 * FRAME_RATE);
    ASSERT_EQ(world().ringsHit(), 1);
    // The first run's errors must be checked now, because the watch is replaced after the restart.
    errors->check();
    player.restart();
    errors.emplace(player);  // on the new run's clock
    const log::Capture leaving;
    flyTowardsTheFirstRing(stepsToTheRing - 1);
    ASSERT_EQ(world().ringsHit(), 0);

    // The flight is one step short of the ring. The command goes first and the single step after
    // it is the one that meets the ring, so both happen together.
    screen().receiveCommand({App::MENU_ACTION, std::string(App::MENU_HOME)});
    player.runtime().step();
    // The ring still counts, but its sound is no longer found: one log entry is expected here, and
    // the error watch must accept it.
    EXPECT_EQ(leaving.count(std::string(SndMgr::SOUND_NOT_FOUND) + "boost"), 1)
        << "the ring is met as the screen leaves";
    EXPECT_EQ(world().ringsHit(), 1);
    EXPECT_FALSE(SndMgr::inst().isPlaying("boost"));
    EXPECT_NO_THROW(errors->check());
    player.until(App::SCREEN_TITLE);
}

TEST_F(Bonus, ACarLeftAloneLosesABalloonEveryTwoSecondsAndFalls) {
    enterWithoutPractice();
    player.waitFor([&] { return world().x() < 0; }, "the flight");
    std::vector<int> waits;
    for (const char* name : {"red_balloon", "yellow_balloon", "blue_balloon"}) {
        const Node& balloon = *player.find(name);
        const Rect whole = balloon.localBounds();
        // The reference stays good because nothing is added to the list until this balloon's wait
        // is over.
        int& steps = waits.emplace_back(0);
        // A lost balloon shows by its changed bounds. Each wait starts when the last balloon went,
        // so the second and third are true intervals; the first runs from the start of the flight.
        for (; balloon.localBounds() == whole && steps < 1000; ++steps) player.runtime().step();
    }
    // Two seconds are 120 steps at 60 a second, with one step allowed for rounding.
    const auto twoSeconds = testing::AnyOf(120, 121);
    EXPECT_THAT(waits, ElementsAre(testing::Lt(200), twoSeconds, twoSeconds));

    player.down(FINGER, SKY);  // too late
    player.wait(1.4);
    EXPECT_TRUE(shown("results_panel"));
    EXPECT_EQ(world().ringsHit(), 0);
}

TEST_F(Bonus, PracticeHoldsTheFlightUntilItIsDoneAndComesThreeTimes) {
    player.goTo(App::SCREEN_BONUS_GAME);
    player.untilShown("help_panel");
    const double heldAt = world().car().y();
    EXPECT_EQ(player.find("help_car")->y(), 192);

    player.down(FINGER, SKY);
    // Play must stay hidden through these 31 steps and come with the very next one, so the hold
    // time is checked to the step.
    player.wait(31 * STEP_SECONDS);
    EXPECT_FALSE(shown("bonus_game_go"));
    player.wait(STEP_SECONDS);
    EXPECT_TRUE(shown("bonus_game_go"));
    player.wait(1);
    EXPECT_EQ(player.find("help_car")->y(), 140);
    player.up(FINGER);

    player.tap("settings");
    closeMenu();
    // The finger was lifted before the menu opened, so the little car has sunk from 140 back to
    // its resting height.
    EXPECT_EQ(player.find("help_car")->y(), 192);
    EXPECT_EQ(world().car().y(), heldAt) << "closing the menu must not resume the flight";

    player.tap("bonus_game_go");
    player.wait(0.2);
    EXPECT_FALSE(shown("help_panel"));
    // A larger y is lower: the real car starts to sink as soon as practice ends.
    EXPECT_GT(world().car().y(), heldAt);
    player.untilShown("bonus_game_ring");

    // The practice above was the first, so two more are due and the fourth visit must have none.
    for (const bool practice : {true, true, false}) {
        player.goTo(App::SCREEN_BONUS_GAME);
        player.waitFor([&] { return world().x() < 0; }, "the flight");
        ASSERT_EQ(shown("help_panel"), practice);
        if (practice) player.tap("close_btn");
        EXPECT_FALSE(shown("help_panel"));
    }
}

TEST_F(Bonus, OtherFingersChangeNothingOfAHoldInFlightOrInPractice) {
    // After the same hold beside 0, 1 and 2 other fingers: the little car's height and whether Play has come, and the
    // car's height before the hold, at its end and a moment later.
    std::vector<std::pair<double, bool>> practices;
    std::vector<std::array<double, 3>> flights;
    for (const int others : {0, 1, 2}) {
        // Every pass begins from a fresh run with the same seed, so exact heights can be compared.
        if (others > 0) player.restart();
        player.goTo(App::SCREEN_BONUS_GAME);
        player.untilShown("help_panel");
        holdWhileOthersTap(others);
        practices.emplace_back(player.find("help_car")->y(), shown("bonus_game_go"));
        player.up(FINGER);
        // If the hold did not bring Play, the panel is closed instead, so the flight is still
        // measured.
        player.tap(practices.back().second ? "bonus_game_go" : "close_btn");

        player.waitFor([&] { return !shown("help_panel"); }, "the end of practice");
        const double before = world().car().y();
        holdWhileOthersTap(others);
        const double held = world().car().y();
        player.up(FINGER);
        player.wait(0.3);
        flights.push_back({before, held, world().car().y()});
    }
    // The hold with no other finger must itself have worked, or three equal failures would pass
    // the comparisons below.
    ASSERT_TRUE(practices[0].second);
    ASSERT_LT(flights[0][1], flights[0][0]);
    EXPECT_THAT(practices, testing::Each(practices[0]));
    EXPECT_THAT(flights, testing::Each(flights[0]));
}

TEST_F(Bonus, TheCounterStaysOverTheWorldUnderThePracticeAndACaptionStandsOverOrUnderItsRing) {
    player.goTo(App::SCREEN_BONUS_GAME);
    player.untilShown("help_panel");
    // A later child is drawn over an earlier one, so a greater index means nearer the viewer.
    const auto depth = [&](const Node& node) { return screen().childIndex(node); };
    ASSERT_TRUE(shown("counter"));
    EXPECT_GT(depth(player.get("counter")), depth(world()));
    EXPECT_LT(depth(player.get("counter")), depth(*player.get("help_panel").parent()));

    player.tap("close_btn");
    player.untilShown("bonus_game_ring");
    EXPECT_TRUE(shown("counter"));
    int captions = 0;
    for (const auto& ring : world().rings()) {
        const auto caption = ring->findChild("bonus_game_ring");
        if (!caption) continue;
        ++captions;
        EXPECT_DOUBLE_EQ(caption->x(), -caption->width() / 2);
        // A ring in the upper part has its caption below it and the others above: a ring at 150
        // takes +90, one at 250 takes -115.
        EXPECT_EQ(caption->y(), ring->y() < 200 ? 90 : -115);
    }
    // Without this the test would pass if no ring carried a caption.
    EXPECT_GT(captions, 0);
}

TEST_F(Bonus, EveryCarStaysWholeOnTheScreenWithItsBalloonsAtTheCeiling) {
    for (const std::string_view character : App::CHARACTERS) {
        SCOPED_TRACE(character);
        tests::saveCar(0, std::string(character));
        enterWithoutPractice();
        player.waitFor([&] { return world().x() < 0; }, "the flight");
        player.down(FINGER, SKY);
        // The car stops at exactly 90, so equality can be waited for.
        player.waitFor([&] { return world().car().y() == 90; }, "the ceiling", 10);
        const auto ink = tests::inkOnStage(world().car());
        ASSERT_TRUE(ink);
        EXPECT_GE(ink->y, 0);
        player.up(FINGER);
    }
}

TEST_F(Bonus, AFingerLiftedUnderTheMenuStopsLifting) {
    enterWithoutPractice();
    player.waitFor([&] { return world().x() < 0; }, "the flight");
    player.down(FINGER, SKY);
    player.tap("settings");
    player.up(FINGER);
    const double pausedAt = world().car().y();
    closeMenu();
    // closeMenu lets a second pass after the tap. A hold that was still remembered would keep the
    // car from dropping this far.
    EXPECT_GT(world().car().y(), pausedAt + 30);
}

TEST_F(Bonus, ALayerCoversTheStageWithAtMostThreeTiles) {
    enterWithoutPractice();
    Clock clock;
    const auto layer = make<Layer>(Scenery::current().near, 854, screen().atlases(), clock, 20);
    // The bounds are checked after every step, so a gap at the moment when one tile replaces
    // another would be seen.
    for (int step = 0; step < 1000; ++step) {
        layer->advanceTime(0.02);
        ASSERT_LE(layer->numChildren(), 3);
        ASSERT_LE(layer->bounds().left(), 0);
        ASSERT_GE(layer->bounds().right(), 854 + 90) << "the camera pans by this much on the widest stage";
    }
    // 1000 steps of 0.02 s are 20 s, which at 200 units a second to the left makes -4000.
    EXPECT_NEAR(layer->movement(), -4000, 1e-6);
}

TEST_F(Bonus, TheNineOthersComeByOnceEach) {
    enterWithoutPractice();
    const auto opponents = make<Opponents>(512, screen().atlases());
    const auto setOff = [&] {
        std::set<std::string> names;
        for (const auto& child : opponents->children()) {
            if (const auto& each = dynamic_cast<Opponent&>(*child); each.active()) names.insert(each.characterName());
        }
        return names;
    };
    // 99 falls just short of the first start at 100. The 299 after that make 399 in all, and still
    // only one is under way.
    opponents->update(99);
    EXPECT_THAT(setOff(), IsEmpty());
    opponents->update(1);
    EXPECT_EQ(setOff().size(), 1);
    opponents->update(299);
    EXPECT_EQ(setOff().size(), 1);
    // Ten long updates are more than enough for the eight still waiting, and the player's own
    // character must not be among them.
    for (int i = 0; i < 10; ++i) opponents->update(800);
    EXPECT_EQ(setOff().size(), 9);
    EXPECT_FALSE(setOff().contains(App::inst().CURRENT_CHARACTER));
}

TEST_F(Bonus, TheTitleLeadsOnByTheTyreAtOnceAndByItsButtonsLater) {
    player.goTo(App::SCREEN_BONUS_TITLE);
    EXPECT_FALSE(shown("next_btn"));
    player.tap("tyre");
    player.until(App::SCREEN_BONUS_GAME);

    for (const auto& [button, target] : {std::pair{"next_btn", "bonus_game"}, {"replay_btn", "gallery"}}) {
        player.goTo(App::SCREEN_BONUS_TITLE);
        player.tap("settings");
        player.wait(1);
        // A tap that got through the popup would lead on by the tyre. The wait of 3 s gives that
        // time to show, and the buttons time to come.
        player.tap(player.stageSize() / 2 + Point{-90, -90});  // the tyre lies under the popup
        closeMenu();
        player.wait(3);
        ASSERT_EQ(player.screen(), App::SCREEN_BONUS_TITLE);
        player.tap(button);
        player.until(target);
    }
}

TEST_F(Bonus, MakeNeverReplacesACar) {
    const auto pressMake = [&](const char* screenId) {
        // Both indices point at slot 0, which holds a car, so Make has to move on to the first
        // empty slot, 1.
        App::inst().MAKING_CAR_INDEX = App::inst().RACING_CAR_INDEX = 0;
        player.goTo(screenId);
        player.untilShown("make");
        player.tap("make");
    };
    while (saved().viewedBonusHelp() < 3) saved().bonusHelpViewed();
    const auto screens = {App::SCREEN_BONUS_TITLE, App::SCREEN_BONUS_GAME};

    for (const char* screenId : screens) {
        pressMake(screenId);
        player.until(App::SCREEN_CHARACTER);
        EXPECT_EQ(App::inst().MAKING_CAR_INDEX, 1) << screenId;
    }
    // With every slot filled there is no room for a new car, and Make must lead to the gallery to
    // delete one.
    for (int slot = 1; slot < App::NUM_CARS; ++slot) tests::saveCar(slot);
    for (const char* screenId : screens) {
        // Reset for each screen, or the flag left by the first would let the second pass.
        App::inst().GALLERY_DELETE_MODE = false;
        pressMake(screenId);
        player.until(App::SCREEN_GALLERY);
        EXPECT_TRUE(App::inst().GALLERY_DELETE_MODE) << screenId;
    }
}

}  // namespace
}  // namespace game::bonus
