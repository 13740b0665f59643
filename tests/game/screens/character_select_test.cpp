/*
 * Plays the character screen with simulated touches and checks which card comes to rest in the
 * middle and which name lands in ApplicationStatics. Each test goes through open, which restarts
 * the player, and then drags or taps at points measured from the middle of the stage. Where the
 * cards end up is judged by offers, what has been picked by chosen.
 */
#include <gtest/gtest.h>

#include "game/data/application_statics.h"
#include "game/screens/character/icons.h"
#include "tools/play/player.h"

namespace game {
namespace {

class CharacterSelectTest : public testing::Test {
protected:
    void open(Size display) {
        player.restart(display);
        player.goTo("character");
        player.untilShown("done");
    }

    Point middle() const { return player.stageSize() * 0.5; }

    // A negative distance goes left and brings the next card, a positive one the previous. The
    // second of waiting lets the cards settle before offers measures them.
    void swipe(double distance) {
        player.drag(middle(), middle() + Point{distance, 0});
        player.wait(1);
    }

    /// Whether that character's card stands in the middle and cheers, with Done beneath it.
    bool offers(std::string_view character) const {
        // The cast gives null for a missing node as well as for one of another type, so either
        // counts as not offered.
        const auto* card = dynamic_cast<character::Icon*>(player.find(character));
        return card && std::abs(card->localToGlobal({}).x - middle().x) <= 0.5 && card->state() == 1 &&
               player.find("done");
    }

    static std::string chosen() { return ApplicationStatics::inst().CURRENT_CHARACTER; }

    play::Player player;
};

TEST_F(CharacterSelectTest, SwipesGoRoundAllTenInBothDirections) {
    for (const Size display : {Size{1024, 768}, Size{1366, 768}}) {
        open(display);
        EXPECT_TRUE(offers("hopwell"));
        // The tenth swipe comes back to hopwell, which covers the step from the last card to the
        // first. The swipe of 120 further down crosses the same seam the other way, to fluffin.
        for (const char* next : {"flipmoss", "nibbet", "grumbo", "wobrick", "pindra", "twirlmoss", "arvella", "slydon",
                                 "fluffin", "hopwell"}) {
            swipe(-120);
            EXPECT_TRUE(offers(next)) << next;
        }
        swipe(20);
        EXPECT_TRUE(offers("hopwell")) << "too short a swipe springs back";
        swipe(120);
        EXPECT_TRUE(offers("fluffin"));
        EXPECT_EQ(player.screen(), "character") << "a swipe that begins on a portrait is no tap";
    }
}

TEST_F(CharacterSelectTest, DoneOrATapOnThePortraitChooses) {
    open({1366, 768});
    player.tap(middle() + Point{170, 0});
    player.wait(1);
    // The card in the middle is hopwell, so a tap wrongly taken as a choice would have replaced
    // arvella, the name held before any choice.
    EXPECT_EQ(chosen(), "arvella") << "the wallpaper takes no taps";
    player.tap("done");
    EXPECT_EQ(chosen(), "hopwell");
    player.until("make");

    open({1366, 768});
    swipe(-120);
    player.tap(middle());
    EXPECT_EQ(chosen(), "flipmoss");
    player.until("make");
}

TEST_F(CharacterSelectTest, ADragThatTheMenuCutsOffStillEndsOnACard) {
    open({1366, 768});
    player.down(1, middle());
    player.move(1, middle() - Point{200, 0});
    // Finger 1 is still down when the menu opens and is lifted only once the popup is up. The
    // cards must settle all the same, one on from hopwell.
    player.tap("settings");
    player.untilShown("MenuPopup/closeButton");
    player.up(1);
    player.tap("MenuPopup/closeButton");
    player.wait(2);
    EXPECT_TRUE(offers("flipmoss"));
}

TEST_F(CharacterSelectTest, APortraitTappedWhileAnotherFingerDragsTheCardsChoosesNothing) {
    for (const double dragged : {0.0, 100.0}) {
        open({1366, 768});
        const Point wallpaper = middle() + Point{170, 0};
        player.down(1, wallpaper);
        // With 0 all ten moves stay on the spot, as a resting finger does. With 100 they reach 10,
        // 20 and so on to 100 left of the start, so a drag is under way when the portrait is
        // tapped.
        for (int step = 1; step <= 10; ++step) player.move(1, wallpaper - Point{dragged * step / 10, 0});
        player.tap(middle());
        if (dragged == 0) {
            player.until("make");
            EXPECT_EQ(chosen(), "hopwell") << "a resting hand leaves the portraits free";
            continue;
        }
        player.wait(0.5);
        EXPECT_EQ(player.screen(), "character");
        player.up(1);
        player.wait(1);
        EXPECT_TRUE(offers("flipmoss"));
    }
}

TEST_F(CharacterSelectTest, AnIndexThatNamesNoCardChangesNothing) {
    open({1366, 768});
    auto& cards = dynamic_cast<character::Icons&>(*player.find("hopwell")->parent());
    const auto states = [&] {
        std::vector<int> all;
        for (int index = 0; index < 10; ++index)
            all.push_back(dynamic_cast<const character::Icon&>(*cards.childAt(index)).state());
        return all;
    };
    const std::vector<int> before = states();
    // The ten cards have indices 0 to 9, so these lie just outside both ends and one further on.
    for (const int index : {-1, 10, 11}) {
        EXPECT_NO_THROW(cards.setState(index, 1)) << index;
        EXPECT_NO_THROW(cards.pulseIcon(index)) << index;
        EXPECT_NO_THROW(cards.pulseIcon(index, false)) << index;
    }
    EXPECT_EQ(states(), before);
    EXPECT_TRUE(offers("hopwell"));
}

}  // namespace

}  // namespace game
