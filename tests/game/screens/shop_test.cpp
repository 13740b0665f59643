/*
 * Plays the shop through a simulated player and compares what it shows with the saved data. The
 * coins are set before the screen opens, each press or swipe is followed by half a second for the
 * strip to come to rest, and the outcome is read from the middle item, the digit clips and the
 * save. The save is one shared instance, so a test that plays several rounds has to empty it
 * between them. The last test adds the same panel over the level instead, where it makes a single
 * offer and reports how it was closed.
 */
#include <gtest/gtest.h>

#include "game/data/custom_user_data.h"
#include "game/screens/shop/purchase.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"
#include "tools/play/player.h"

namespace game {
namespace {

using shop::Shop;

// Rows of the catalogue, in the same numbering as partIndex. The wheel strip is a ring: one step
// back from 12 shows 22.
constexpr int FIRST_WHEEL = 12, LAST_WHEEL = 22, FIRST_STICKER = 29, FIRST_ACCESSORY = 34;

class ShopTest : public testing::Test {
protected:
    static CustomUserData& saved() { return CustomUserData::inst(); }
    static int priceOf(std::string_view kind, int row) {
        return ApplicationStatics::catalogue(kind)[row].coinsUnlocked;
    }

    void open(int coins) {
        saved().setCoinsCollected(coins);
        player.goTo("shop");
        player.wait(1);
    }

    void press(std::string_view button) {
        player.tap(button);
        player.wait(0.5);
    }

    void swipe(double distance) {
        const Point middle = player.stageSize() * 0.5;
        // A negative distance drags to the left and brings the next item to the middle, a positive
        // one the item before.
        player.drag(middle, middle + Point{distance, 0});
        player.wait(0.5);
    }

    // Needs an open shop. The clip is looked up on each call, so the result stays right after a
    // restart has built a new panel.
    Shop& panel() const { return dynamic_cast<Shop&>(*player.find("itemContainer_mc")->parent()); }
    int partInTheMiddle() const { return panel().items()->centreMostItem()->partIndex; }

    std::string digitsOf(const std::string& counter) const {
        std::string digits;
        for (const char place : {'0', '1', '2', '3'}) {
            // A digit clip shows n on frame n + 1, so frame 6 reads as 5. Places that are not
            // found add nothing, which lets the result be compared with std::to_string().
            if (const auto* digit = dynamic_cast<Clip*>(player.find(counter + "/num" + place)))
                digits += std::to_string(digit->currentFrame() - 1);
        }
        return digits;
    }

    play::Player player;
};

TEST_F(ShopTest, SellsThePartThatItShowsOnEveryDisplay) {
    for (const Size display : {Size{1024, 768}, Size{1600, 900}, Size{2400, 1080}}) {
        // Each round buys the same wheel, so without this the second display would find it sold
        // already.
        saved().clearSharedObject(true);
        player.restart(display);
        open(5000);
        press("next_button");
        const int price = priceOf("wheels", FIRST_WHEEL + 1);
        EXPECT_NEAR(panel().items()->centreMostItem()->globalBounds().centre().x, player.stageSize().x / 2, 1);
        EXPECT_EQ(digitsOf("counter_mc"), std::to_string(price));

        press("buy_button");
        EXPECT_TRUE(player.find("tick_mc"));
        EXPECT_FALSE(player.find("buy_button"));
        EXPECT_EQ(digitsOf("counterPanel_mc"), std::to_string(5000 - price));

        // The purchase has to outlast a restart. Row 12 is checked beside the bought row 13 to
        // show that the sale was not off by one.
        player.restart();
        EXPECT_TRUE(saved().isPartUnlocked("wheels", FIRST_WHEEL + 1));
        EXPECT_FALSE(saved().isPartUnlocked("wheels", FIRST_WHEEL));
        EXPECT_EQ(saved().coinsCollected(), 5000 - price);
    }
}

TEST_F(ShopTest, ArrowsSwipesAndTabsMoveThroughTheEndlessStrips) {
    open(0);
    press("prev_button");
    EXPECT_EQ(partInTheMiddle(), LAST_WHEEL);
    swipe(-60);
    EXPECT_EQ(partInTheMiddle(), FIRST_WHEEL);
    swipe(10);
    EXPECT_EQ(partInTheMiddle(), FIRST_WHEEL) << "too short a swipe springs back";

    // Tapped without the pause of press(), so the wheels are still sliding when the tab changes.
    player.tap("next_button");
    press("stickers_button");
    EXPECT_EQ(partInTheMiddle(), FIRST_STICKER) << "the old strip's slide does not move the new one";
    press("accessories_button");
    EXPECT_EQ(partInTheMiddle(), FIRST_ACCESSORY);
    EXPECT_EQ(digitsOf("counter_mc"), std::to_string(priceOf("accessories", FIRST_ACCESSORY)));

    press("done");
    player.until("title");
    EXPECT_FALSE(player.find("itemContainer_mc"));
}

TEST_F(ShopTest, TooFewCoinsBringTheAlertWhichBlocksTheShop) {
    open(priceOf("wheels", FIRST_WHEEL) - 1);
    EXPECT_FALSE(player.find("buy_button"));
    press("buy_disabled_button");
    // While the alert is open neither the arrow nor the swipe may move the strip. After close_btn
    // the same swipe goes from 12 to 13.
    press("next_button");
    swipe(-100);
    EXPECT_EQ(partInTheMiddle(), FIRST_WHEEL);
    EXPECT_FALSE(player.find("done"));

    press("close_btn");
    EXPECT_TRUE(player.find("done"));
    swipe(-100);
    EXPECT_EQ(partInTheMiddle(), FIRST_WHEEL + 1);
}

TEST_F(ShopTest, APurchaseDoesNotTrustTheButton) {
    const int price = priceOf("wheels", FIRST_WHEEL);
    open(price - 1);
    // Sent straight to the panel, past the button that is hidden when coins are short, so the
    // purchase itself has to compare coins and price.
    panel().dispatch(Shop::BUY);
    EXPECT_FALSE(saved().isPartUnlocked("wheels", FIRST_WHEEL));

    saved().setCoinsCollected(20000);
    panel().dispatch(Shop::BUY);
    // The part is already unlocked now, and a second charge would take the price from the 20000
    // twice.
    panel().dispatch(Shop::BUY);
    EXPECT_EQ(saved().coinsCollected(), 20000 - price);
    EXPECT_EQ(panel().bank(), 20000 - price);
    // The counter stops at the most that its four places can show, while bank() keeps the full
    // sum.
    EXPECT_EQ(digitsOf("counterPanel_mc"), "9999");
}

TEST_F(ShopTest, InTheWorkshopAnOfferClosesOnceAndTellsWhetherItWasTaken) {
    player.goTo("level");
    const auto offer =
        clipLayer().addChild(makeSymbol<Shop>("Shop", Stage::inst().size(), animationClock(), Shop::MODE_MAKE));
    offer->setPosition(player.stageSize() * 0.5);
    offer->setSwallowsTouches(true);
    std::vector<bool> closes;
    offer->addEventListener(Shop::CLOSE, offer.get(), [&](bool bought) { closes.push_back(bought); });

    using Presses = std::vector<std::string>;
    // In the third round cancel comes half a second after get and must not close the offer again,
    // so three rounds leave exactly three entries. The three seconds at the end of a round give a
    // late second CLOSE time to arrive.
    for (const Presses& presses :
         {Presses{"get_button"}, Presses{"cancel_button"}, Presses{"get_button", "cancel_button"}}) {
        offer->reset();
        offer->displayItems("stickers");
        for (const std::string& button : presses) press(button);
        player.wait(3);
    }
    EXPECT_EQ(closes, (std::vector{true, false, true}));
}

}  // namespace

}  // namespace game
