/*
 * Plays the gallery, a row of ten garages that wraps round, and checks what swipes, taps,
 * deletions and interrupted touches leave behind. GalleryPlayer fills slots, opens the screen and
 * offers the gestures; the tests then compare the garage at rest with the saved data and
 * ApplicationStatics. Indices count from zero, but node names count from one, so slot1 is the
 * garage with index 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/data/custom_user_data.h"
#include "game/screens/gallery/platforms.h"
#include "game/screens/gallery/scrolling_background.h"
#include "tools/play/player.h"

namespace game {
namespace {

constexpr Size DISPLAYS[]{{1024, 768}, {1366, 768}, {2400, 1080}};

/// Plays the gallery with a car of Hopwell's in each of the given slots.
class GalleryPlayer : public play::Player {
public:
    // The base class starts the game first; the cars and the delete flag are then set before goTo,
    // so that the screen finds them when it opens.
    explicit GalleryPlayer(const std::vector<int>& filledSlots, Size display = DISPLAYS[1], bool deleteMode = false)
        : Player({.size = display, .seed = 1}) {
        const CarData car{.character = "hopwell",
                          .wheelDatas = {{.stageOffSet = {40, 101}}, {.stageOffSet = {260, 101}}}};
        for (const int slot : filledSlots) CustomUserData::inst().setCarData(slot, car);
        ApplicationStatics::inst().GALLERY_DELETE_MODE = deleteMode;
        goTo("gallery");
        wait(0.1);
    }

    // Usable only while the gallery is open, since the result of find is dereferenced unchecked.
    // Fetching the row afresh on each call avoids keeping a reference to a screen that has been
    // left.
    gallery::Platforms& row() const { return dynamic_cast<gallery::Platforms&>(*find("platforms")); }
    Point onCar() const { return row().currentPlatform()->car()->globalBounds().centre(); }
    /// Across the roofs, where there are no buttons.
    void swipe(double dx, double seconds = 0.3) {
        // Starting half the distance off the middle centres the swipe. On a stage 1000 wide, -150
        // runs from 575 to 425.
        const Point from{stageSize().x / 2 - dx / 2, 75};
        drag(from, from + Point{dx, 0}, seconds);
        wait(0.5);
    }
    // The index alone could already be right while the row is still gliding, so the garage must
    // also stand exactly in the middle.
    bool restsOn(int slot) const {
        return row().currentPlatformIndex() == slot &&
               std::abs(row().currentPlatform()->localToGlobal({}).x - stageSize().x / 2) < 1e-6;
    }
    // Waits for the popup's button to appear before tapping it, and afterwards gives the popup and
    // the garage a second to finish.
    void answer(const std::string& button) {
        untilShown(button);
        tap(button);
        wait(1);
    }
    /// Whether each strip's pictures reach both edges of the screen.
    bool stripsCoverTheScreen() const {
        return std::ranges::all_of(currentScreen().children(), [&](const auto& child) {
            const Rect area = child->globalBounds();
            // Children that are not strips pass at once, so only the strips are measured.
            return !dynamic_cast<gallery::ScrollingBackground*>(child.get()) ||
                   (area.left() <= 0 && area.right() >= stageSize().x);
        });
    }
};

const std::vector<int> ALL_SLOTS{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(Gallery, ATapOnTheCarRacesItOnEveryDisplay) {
    for (const Size display : DISPLAYS) {
        GalleryPlayer player({1}, display);
        // One swipe to the left moves the row on by one garage, from the empty slot 0 to the car
        // in slot 1.
        player.swipe(-150);
        ASSERT_TRUE(player.restsOn(1)) << display.width;
        player.tap(player.onCar());
        player.until("level");
        EXPECT_EQ(ApplicationStatics::inst().RACING_CAR_INDEX, 1);
        EXPECT_EQ(ApplicationStatics::inst().CURRENT_CHARACTER, "hopwell");
    }
}

TEST(Gallery, ACarDraggedOntoAnotherGarageRacesOnlyWhatStandsThere) {
    for (const bool neighbourFilled : {true, false}) {
        GalleryPlayer player(neighbourFilled ? std::vector{0, 1} : std::vector{0});
        const Point from = player.onCar();
        // Dragging by exactly one garage's width puts the neighbour in the middle. What races is
        // the car standing there on release, not the one the finger came down on; an empty garage
        // races nothing.
        player.drag(from, from - Point{player.row().platformDistance(), 0});
        player.wait(0.5);
        if (neighbourFilled) {
            player.until("level");
            EXPECT_EQ(ApplicationStatics::inst().RACING_CAR_INDEX, 1);
        } else {
            EXPECT_EQ(player.screen(), "gallery");
            EXPECT_TRUE(player.restsOn(1));
            EXPECT_EQ(ApplicationStatics::inst().RACING_CAR_INDEX, 0);
        }
    }
}

TEST(Gallery, AGarageButtonPressedWhileAnotherFingerDragsTheRowDoesNothing) {
    for (const double dragged : {0.0, 100.0}) {
        GalleryPlayer player({0, 1});
        const Point roof{player.stageSize().x / 2 + 50, 75};
        player.down(1, roof);
        // With 0 the finger only rests and the button works. With 100 it has pulled the row to the
        // left in steps of 10, and the press must be ignored until that finger is lifted.
        for (int step = 1; step <= 10; ++step) player.move(1, roof - Point{dragged * step / 10, 0});
        player.tap("slot1/gallery_race");
        if (dragged == 0) {
            player.until("level");
            continue;
        }
        player.wait(0.5);
        EXPECT_EQ(player.screen(), "gallery");
        player.up(1);
        player.wait(0.5);
        EXPECT_TRUE(player.restsOn(1));
    }
}

TEST(Gallery, TheRowHasABeginningUntilItHasMovedAndThenWrapsBothWays) {
    for (const Size display : DISPLAYS) {
        GalleryPlayer player({}, display);
        player.swipe(200);
        // Before the row has moved, a swipe to the right springs back to the first garage instead
        // of wrapping to the last.
        EXPECT_TRUE(player.restsOn(0));
        // Twelve steps go past the end: step 10 is garage 0 again and step 12 is garage 2.
        for (int step = 1; step <= 12; ++step) {
            player.swipe(-150);
            ASSERT_TRUE(player.restsOn(step % 10) && player.stripsCoverTheScreen()) << display.width << " " << step;
        }
        for (int step = 11; step >= -2; --step) {
            player.swipe(150);
            // Adding 10 keeps the remainder from going negative below zero: step -1 gives 9 and
            // step -2 gives 8.
            ASSERT_TRUE(player.restsOn((step + 10) % 10) && player.stripsCoverTheScreen())
                << display.width << " " << step;
        }
    }
}

TEST(Gallery, ASwipeAcrossTheWholeScreenInOneFrameStillEndsOnAGarage) {
    GalleryPlayer player({}, DISPLAYS[2]);
    player.down(0, {850, 75});
    // A single move covers 848 units, so the row gets no frames in between and must pass more than
    // one garage at once.
    player.move(0, {2, 75});
    player.up(0);
    player.wait(0.5);
    EXPECT_TRUE(player.restsOn(2));
}

TEST(Gallery, ATouchThatIsCutOffRacesNothingAndLeavesTheRowAtRest) {
    GalleryPlayer player({0});
    player.down(0, player.onCar());
    // Going inactive cuts off the touch on the car. No release follows, and coming back must not
    // count as a tap.
    player.runtime().setActive(false);
    player.runtime().setActive(true);
    player.wait(0.5);
    ASSERT_EQ(player.screen(), "gallery");

    player.down(0, {400, 75});
    player.move(0, {250, 75});
    // The release arrives while the screen is disabled, so the row cannot rely on it to settle.
    player.currentScreen().enable(false);
    player.up(0);
    player.currentScreen().enable(true);
    player.wait(0.5);
    EXPECT_TRUE(player.restsOn(1));
}

TEST(Gallery, ACarIsDeletedOnlyOnYesAndForGood) {
    GalleryPlayer player(ALL_SLOTS);
    EXPECT_FALSE(player.find("make"));
    player.tap("slot1/trash");
    player.answer("no_mc");
    player.swipe(-150);
    player.tap("slot2/trash");
    player.answer("yes_mc");

    // A second object restored from storage shows that the deletion was written and not just made
    // in memory. Nine cars left also proves that the answer no deleted nothing.
    CustomUserData stored;
    stored.restore();
    EXPECT_EQ(stored.numCarsCreated(), 9);
    EXPECT_FALSE(stored.car(1));

    // The make button was absent while all slots were full; it now leads to the slot just emptied.
    player.tap("make");
    EXPECT_EQ(ApplicationStatics::inst().MAKING_CAR_INDEX, 1);
    EXPECT_TRUE(CustomUserData::inst().hasMadeFromGallery());
}

TEST(Gallery, DeleteModeOffersOnlyTheBinAndThenMake) {
    GalleryPlayer player(ALL_SLOTS, DISPLAYS[1], true);
    // Outside delete mode this tap would start a race.
    player.tap(player.onCar());
    player.wait(0.5);
    ASSERT_EQ(player.screen(), "gallery");
    for (const char* hidden : {"gallery_race", "trash", "hint"}) EXPECT_FALSE(player.find(hidden)) << hidden;

    player.tap("slot1/bin");
    player.answer("yes_mc");
    EXPECT_TRUE(player.find("slot1/gallery_make"));
    EXPECT_TRUE(player.find("back"));
    // The emptied garage offers its own gallery_make, while the general make button stays away in
    // this mode.
    EXPECT_FALSE(player.find("make"));
}

TEST(Gallery, TheHintPointsAtWhatHasNotBeenTriedYet) {
    GalleryPlayer player({0});
    EXPECT_EQ(player.find("hint")->y(), 349);
    player.swipe(-150);
    EXPECT_EQ(player.find("hint")->y(), 227);
    // Sets the flag directly, without making a car; the swipe that follows gives the hint a chance
    // to take notice.
    CustomUserData::inst().madeFromGallery();
    player.swipe(-150);
    EXPECT_FALSE(player.find("hint"));
}

TEST(Gallery, TheCentredCarsDriverPeeksInAtEachEdgeByTurns) {
    GalleryPlayer player({0});
    // The peeking drivers sit in the screen's last child, which is empty until the first of them
    // appears.
    const auto& peekers = dynamic_cast<Container&>(*player.currentScreen().children().back());
    player.wait(0.8);
    EXPECT_EQ(peekers.numChildren(), 0);
    player.wait(6.5);
    ASSERT_EQ(peekers.numChildren(), 2);
    // The two stand mirrored at opposite edges, so their positions add up to the stage's width. At
    // 1000 wide, for example, -200 and 1200 make 1000.
    EXPECT_EQ(peekers.childAt(0)->x() + peekers.childAt(1)->x(), player.stageSize().x);

    const auto last = peekers.childAt(1);
    player.swipe(-150);
    player.wait(7);
    // The garage now in the middle has no car, so no further driver is added, and the last one
    // must have withdrawn 200 beyond its edge.
    EXPECT_EQ(peekers.childAt(1), last);
    EXPECT_TRUE(last->x() == -200 || last->x() == player.stageSize().x + 200);
}

TEST(Gallery, NoPeekingDriverMeetsACornerButton) {
    constexpr double WATCHED_SECONDS = 24;
    for (const Size display : DISPLAYS) {
        for (const std::string_view character : ApplicationStatics::CHARACTERS) {
            GalleryPlayer player({}, display);
            CustomUserData::inst().setCarData(
                0, CarData{.character = std::string(character),
                           .wheelDatas = {{.stageOffSet = {40, 101}}, {.stageOffSet = {260, 101}}}});
            // The constructor has already opened the gallery with no cars, so it is opened again
            // after this character's car is stored. The peekers are looked up only then, to belong
            // to the new screen.
            player.goTo("gallery");
            const auto& peekers = dynamic_cast<Container&>(*player.currentScreen().children().back());
            for (int frame = 0; frame < WATCHED_SECONDS * FRAME_RATE; ++frame) {
                // Moving one step at a time checks every frame, so that even a brief overlap is
                // caught.
                player.wait(STEP_SECONDS);
                for (const auto& peeker : peekers.children()) {
                    if (!peeker->visible()) continue;
                    for (const char* name : {"make", "settings"}) {
                        const Node* button = player.find(name);
                        ASSERT_FALSE(button && button->visible() &&
                                     button->globalBounds().intersects(peeker->globalBounds()))
                            << character << " meets " << name << " at " << display.width << "x" << display.height;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
