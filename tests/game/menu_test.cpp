/*
 * Drives the corner menu and its popups through a player and checks which nodes can be found, what
 * is stored and which touches get through. The tests start on the level screen. They open popups
 * by tapping the buttons, or by sending the current screen the command for one, which also reaches
 * popups that have no button there. Sound, language and progress live in singletons, so some tests
 * change the screen or restart the player to see whether a choice lasts.
 */
#include <gtest/gtest.h>

#include "game/data/custom_user_data.h"
#include "game/screens/translation/translation.h"
#include "platform/audio/mixer.h"
#include "platform/display/stage.h"
#include "platform/text/text_field.h"
#include "tools/play/player.h"

namespace {

using namespace play;

class Menu : public testing::Test {
protected:
    Menu() {
        CustomUserData::inst().appAccepted();
        player.goTo("level");
    }

    void tapAll(std::initializer_list<const char*> names) {
        for (const char* name : names) player.tap(name);
    }
    // Sends the command from the current screen without a tap. The argument's type has to be the
    // one that the action expects: a bool, a std::string or nothing in these tests.
    void ask(const char* action, std::any argument = {}) {
        player.currentScreen().dispatch(Events::EVT_COMMAND, {action, std::move(argument)});
    }
    bool shown(const char* name) const { return player.find(name) != nullptr; }

    Player player;
};

TEST_F(Menu, APopupTakesThePlaceOfTheCornerButtonsUntilItCloses) {
    player.tap("settings");
    EXPECT_TRUE(shown("tint") && shown("MenuPopup"));
    EXPECT_FALSE(shown("settings") || shown("home"));

    player.runtime().pressBack();
    EXPECT_TRUE(shown("MenuPopup")) << "the back key is not held here";
    player.tap("closeButton");
    EXPECT_FALSE(shown("tint") || shown("MenuPopup"));
    EXPECT_TRUE(shown("settings") && shown("home"));
}

TEST_F(Menu, TheSoundStaysOffAcrossPagesAndScreens) {
    // The first closeButton leads from the languages back to the first page, and the second closes
    // the popup.
    tapAll({"settings", "turnOff_mc", "languageButton", "closeButton", "closeButton"});
    player.goTo("gallery");
    EXPECT_EQ(Mixer::inst().volume(), 0);
    tapAll({"settings", "turnOn_mc"});
    EXPECT_EQ(Mixer::inst().volume(), 1);
}

TEST_F(Menu, ALanguageCountsOnceItIsConfirmed) {
    // Closing the language page drops the choice but leaves the popup open, which is why the next
    // taps start at languageButton and not at settings.
    tapAll({"settings", "languageButton", "de", "closeButton"});
    EXPECT_EQ(Translation::inst().LANGUAGE, "en");

    tapAll({"languageButton", "de"});
    EXPECT_TRUE(shown("de/tick") && !shown("en/tick"));
    player.tap("tickButton");
    EXPECT_TRUE(shown("clearButton")) << "back on the first page";
    // After a restart the language can only come from what was stored.
    player.restart();
    EXPECT_EQ(Translation::inst().LANGUAGE, "de");
}

TEST_F(Menu, ClearingAsksFirst) {
    CustomUserData::inst().addCoins(70);
    tapAll({"settings", "clearButton", "no_mc", "clearButton"});
    // The first press answers the question with no and leads back to the menu page, and the second
    // closes the popup. A page opened straight from the corner ignores the key, as the first test
    // shows.
    player.runtime().pressBack();
    EXPECT_TRUE(shown("MenuPopup"));
    player.runtime().pressBack();
    EXPECT_FALSE(shown("tint"));
    EXPECT_EQ(CustomUserData::inst().coinsCollected(), 70);

    tapAll({"settings", "clearButton", "yes_mc"});
    // Clearing leads back to the first screens, with the coins and the acceptance both gone.
    player.until("logos");
    EXPECT_EQ(CustomUserData::inst().coinsCollected(), 0);
    EXPECT_FALSE(CustomUserData::inst().accepted());
}

TEST_F(Menu, ThePopupsLinksLeadToTheirPages) {
    for (const auto& [button, page] : {std::pair{"termsButton", "web_tou"}, {"privacyButton", "web_privacy"}}) {
        tapAll({"settings", button});
        // The popup has to go at once, before the page is reached.
        EXPECT_FALSE(shown("tint"));
        player.until(page);
        player.goTo("level");
    }
}

TEST_F(Menu, APauseReplacesWhicheverPopupIsUp) {
    tapAll({"settings", "clearButton"});
    // True asks for the popup of a paused game, which has a resume button.
    // EveryLanguageFitsEveryPopup passes false for the plain menu.
    ask(ApplicationStatics::MENU_OPEN_POPUP, true);
    EXPECT_TRUE(shown("resume") && !shown("ConfirmPopup"));
    player.runtime().pressBack();
    EXPECT_TRUE(shown("resume") && !shown("MenuPopup")) << "the question's back key was let go";
    player.tap("resume");
    EXPECT_TRUE(shown("settings") && !shown("tint") && !shown("resume"));
}

TEST_F(Menu, ItsTouchesNeverReachTheScreen) {
    int heard = 0;
    Object listener;
    Stage::inst().addEventListener(TOUCH, &listener, [&] { ++heard; });
    player.tap("settings");
    // A point beside the popup: while it is up, even touches that hit none of its buttons are held
    // back.
    player.tap({5, 300});
    player.tap("closeButton");
    EXPECT_EQ(heard, 0);
    player.tap({5, 300});
    // The same tap now gets through and counts twice, once for the finger going down and once for
    // it lifting.
    EXPECT_EQ(heard, 2);
}

/// Every label lies inside its own panel, and that on the narrowest stage.
void expectLabelsFit(const Container& holder, const std::string& language) {
    // Where the text field is hidden, the text is shown by arabic_mc instead, and that is what
    // gets measured.
    const auto label = holder.findChild<TextField>("text_tf");
    if (const auto panel = holder.findChild("panel_mc"); label && panel) {
        const Rect text = (label->shown() ? label : holder.child("arabic_mc"))->globalBounds();
        // The part shared with the panel has to be as wide as the text itself. A text 200 wide
        // that sticks out by 3 shares only 197 and fails.
        EXPECT_NEAR(text.intersection(panel->globalBounds()).width, text.width, 0.01)
            << language << ": " << label->text();
        EXPECT_NEAR(text.intersection(panel->globalBounds()).height, text.height, 0.01)
            << language << ": " << label->text();
        EXPECT_LT(panel->globalBounds().width, 460) << language << ": " << label->text();
    }
    // Popups nest their labels, so the search goes on through the containers that are shown.
    for (const auto& child : holder.children()) {
        if (const auto* inner = dynamic_cast<Container*>(child.get()); inner && inner->shown())
            expectLabelsFit(*inner, language);
    }
}

TEST_F(Menu, EveryLanguageFitsEveryPopup) {
    for (const auto& language : Translation::LANGUAGES) {
        player.wait(1);  // for the sounds to die away
        const auto check = [&](const char* popup) {
            expectLabelsFit(dynamic_cast<Container&>(*player.find(popup)), language.code);
        };
        // The language comes first, so that the popups opened after it are filled with its texts.
        ask(ApplicationStatics::SELECT_LANGUAGE, std::string(language.code));
        // No popup is closed in between, since each one takes the place of the one before.
        ask(ApplicationStatics::MENU_OPEN_POPUP, false);
        check("MenuPopup");
        ask(ApplicationStatics::MENU_OPEN_ACCEPT);
        check("AcceptPopup");
        for (const NamedText& question :
             {Translation::MAKE_CONFIRM, Translation::SETTINGS_CONFIRM, Translation::GALLERY_CONFIRM}) {
            ask(ApplicationStatics::MENU_OPEN_CONFIRM, question.text());
            check("ConfirmPopup");
        }
    }
}

}  // namespace
