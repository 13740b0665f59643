/*
 * Plays the screens before and around the title: language choice, consent, legal pages, the title
 * itself and the video advert. Every test runs on one small 512 by 384 player, and most change the
 * saved data or the statics directly before they go to a screen, since screens are expected to
 * reflect that state when they open. Restarting the player keeps its storage, which is how the
 * tests tell what has been saved from what was only in memory.
 */
#include <gmock/gmock.h>

#include "framework/audio/snd_mgr.h"
#include "framework/spritesheet/atlas_generator.h"
#include "game/data/ads_manager.h"
#include "game/data/connection.h"
#include "game/data/custom_user_data.h"
#include "game/screens/logos/consent_popup.h"
#include "game/screens/translation/translation.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/png.h"
#include "platform/text/text_field.h"
#include "platform/web/web_view.h"
#include "tests/game/saved_car.h"
#include "tests/support/loopback_server.h"
#include "tools/play/player.h"

namespace game {
namespace {

using namespace testing;
using App = ApplicationStatics;

// The player is a member, so each test gets a new one with the same size and seed. The statics and
// saved data are reached through singletons and should be touched only while it lives.
class Front : public Test {
protected:
    static CustomUserData& saved() { return CustomUserData::inst(); }

    void chooseLanguage(const std::string& code) {
        player.press(code);
        player.press("tickButton");
    }
    // linkBounds is in the field's own coordinates while tap takes stage coordinates, hence the
    // conversion. Tapping the centre of the field instead could miss the link.
    void tapLinkOf(const char* name) {
        const auto& field = player.get<TextField>(name);
        player.tap(field.localToGlobal(field.linkBounds().centre()));
    }
    // Acceptance has to be recorded before the screen opens, because an unaccepted title holds
    // back its buttons until acceptButton is pressed.
    void openTitle() {
        saved().appAccepted();
        player.goTo("title");
        player.wait(1);
    }
    // A page arrives some frames after its screen does, and page() is null until then. The
    // reference returned belongs to the open screen and must not be used after leaving it.
    const WebView& loadedPage() {
        const auto& view = player.get<WebView>("web_view");
        tests::stepUntil(player.runtime(), [&] { return view.page() != nullptr; });
        return view;
    }
    // The request comes before the visit and lasts for one showing: going to video_reward again
    // without a new request shows no advert.
    void openAdvert() {
        tests::saveCar();
        App::inst().RACE_FOR_VIDEO_ADS_COUNT = 1;
        AdsManager::inst().requestVideo();
        player.goTo("video_reward");
    }
    Path carFile(const std::string& name) const { return player.storage() / "assets/gfx/car" / name; }

    play::Player player{{.size = {512, 384}, .seed = 1}};
};

TEST_F(Front, AFirstRunAsksForALanguageAndConsentAndASecondDoesNot) {
    chooseLanguage("fr");
    EXPECT_EQ(player.get<TextField>("strap_tf").text(), Translation::CONSENT_STRAP.text());
    EXPECT_FALSE(player.find("continue_btn"));
    player.tap("checkbox_mc");
    // The place is noted while the button is shown, because unticking the box takes it away. A tap
    // on the empty spot must then give no consent, while the same tap with the box ticked does.
    const Point button = player.centreOf("continue_btn");
    player.tap("checkbox_mc");
    player.tap(button);
    EXPECT_FALSE(saved().accepted());

    player.tap("checkbox_mc");
    player.tap(button);
    EXPECT_TRUE(saved().accepted());
    player.wait(5.5);
    EXPECT_EQ(player.screen(), "logos") << "the release that gave consent must not skip the logo";
    player.until("title");

    player.restart();
    EXPECT_EQ(Translation::inst().LANGUAGE, "fr");
    // The middle of the 512 by 384 stage. On a later run a tap is enough to leave the logo, unlike
    // the release that gave consent above.
    player.tap({256, 192});
    EXPECT_NE(player.screen(), "logos");
    player.until("title");
}

TEST_F(Front, AFirstRunsPopupsAskForSoundsThatTheLogosScreenLacksAndTheTitlesPopupsSound) {
    // Capturing begins before the restart so that errors logged while the first screens open are
    // included.
    const log::Capture logged;
    player.restart();
    chooseLanguage("de");
    player.tap("checkbox_mc");
    player.tap("continue_btn");
    player.until("title");
    const std::string notFound(SndMgr::SOUND_NOT_FOUND);
    EXPECT_THAT(logged.errors(), Contains(notFound + "popup")) << "the language page opens silently";
    // Contains alone would let other errors pass; this line limits them to the two sounds.
    EXPECT_THAT(logged.errors(), Each(AnyOf(notFound + "popup", notFound + "uiClick")));

    const int before = Mixer::inst().channelsPlaying();
    player.tap("settings");
    EXPECT_EQ(Mixer::inst().channelsPlaying(), before + 2) << "the button's click and the popup's own sound";
}

TEST_F(Front, EachConsentLinkOpensTheShippedPageAtItsPlaceAndComesBack) {
    // Each row gives the language, the field with the link, the screen it opens and the anchor
    // within the page.
    const std::tuple<const char*, const char*, const char*, const char*> links[]{
        {"en", "tools_tf", "web_tools", "textBox_analytics_a"},
        {"ar", "ads_tf", "web_ads", "textBox_ads_a"},
        {"de", "privacy_tf", "web_privacy", "textBox_priv_a"},
        {"ar", "terms_tf", "web_tou", "textBox_tou_a"}};
    for (const auto& [language, field, screen, anchor] : links) {
        chooseLanguage(language);
        // No button here also shows that coming back from a page leaves the box unticked, so each
        // pass ticks it afresh.
        EXPECT_FALSE(player.find("continue_btn"));
        player.tap("checkbox_mc");
        tapLinkOf(field);
        player.until(screen);
        const WebView& view = loadedPage();
        EXPECT_EQ(view.location(), fileUrl(player.storage() / "assets/web/en.html") + "#" + anchor);
        EXPECT_NEAR(view.scroll(), view.page()->anchors.at(anchor), 50);
        // Spoils the stored copy on purpose. The next pass looks up its anchor in the loaded page,
        // which works only if the shipped page has been put back.
        writeFile(player.storage() / "assets/web/en.html", "a stale copy");
        player.tap("close_button");
        player.until("logos");
    }
    EXPECT_FALSE(saved().accepted());
}

TEST_F(Front, TheConsentPopupHoldsEveryLanguage) {
    chooseLanguage("en");
    auto& popup = player.get<logos::ConsentPopup>("ConsentPopup");
    for (const auto& [code, label] : Translation::LANGUAGES) {
        Translation::inst().LANGUAGE = code;
        // Changing LANGUAGE alone is not enough: the texts are parsed again and the popup is then
        // told to take them up, in that order.
        Translation::inst().parseLanguageData();
        popup.setText();
        for (const auto& child : popup.children()) {
            const auto* field = dynamic_cast<TextField*>(child.get());
            EXPECT_FALSE(field && field->overflows()) << label << " " << child->name();
        }
    }
}

TEST_F(Front, OnlineTheLegalPageComesInTheCurrentLanguageIfThatIsOneOfOurs) {
    tests::LoopbackServer server;
    server.beTrusted();
    server.serve("/legal/cz/", {"<h1 id='textBox_priv_a'>Soukromí</h1>"});
    // The host is set before App::init, and frames are stepped until the connection reports
    // success, since offline the pages come from storage.
    BuildSettings::inst().legalHost = server.host();
    App::init();
    tests::stepUntil(player.runtime(), [] { return App::inst().CONNECTION->isConnected(); });

    // The first code names no language of the game and must lead to the English path. The cz row
    // comes last because the heading checked after the loop is read from the page still open.
    for (const auto& [code, path] : {std::pair{"../../x?", "/legal/en/"}, {"cz", "/legal/cz/"}}) {
        openTitle();
        Translation::inst().LANGUAGE = code;
        player.tap("settings_privacy");
        player.until("web_privacy");
        EXPECT_EQ(loadedPage().location(), server.url(path) + "#textBox_priv_a");
    }
    EXPECT_EQ(loadedPage().page()->runs.at(0).text, "Soukromí");
    player.tap("close_button");
    player.until("title");
}

TEST_F(Front, AsShippedTheGameStaysOfflineAndKeepsItsAnalytics) {
    openTitle();
    player.tap("settings_privacy");
    player.until("web_privacy");
    EXPECT_FALSE(App::inst().CONNECTION->isConnected());
    player.restart();
    // The entries must come in the order launch, title, privacy. They are read after a restart, so
    // they have to have outlived the run that made them.
    EXPECT_THAT(readText(player.storage() / AnalyticsService::LOCAL_FILE),
                AllOf(ContainsRegex("launch.*title.*\"privacy"), Not(HasSubstr("logos"))));
}

TEST_F(Front, ACarShownByNoMoreThanTheStandInHasThatSizeMadeAgainAndLosesNothingElse) {
    // Slot 2 holds the saved car. A picture 73 wide is kept, one of 72 is replaced by one 300
    // wide, and 72 in slot 3, which has no car, is left alone. File names count from one, so slot
    // 2 is car3.png.
    for (const auto& [slot, width, mended] : {std::tuple{2, 73, false}, {3, 72, false}, {2, 72, true}}) {
        saved().appAccepted();
        saved().addCoins(5);
        tests::saveCar(2);
        AtlasGenerator::generateAtlas(Picture::blank(width, 10), "car/", fmt::format("car{}", slot + 1));
        // Each pass adds to a purse that survives restarts, so the total is noted here instead of
        // being compared with a fixed number.
        const int coins = saved().coinsCollected();
        player.restart();
        EXPECT_TRUE(saved().car(2) && saved().accepted()) << slot << " " << width;
        EXPECT_EQ(saved().coinsCollected(), coins);
        EXPECT_FALSE(player.find("MenuPopup"));
        const int stored = decodePng(readFile(carFile(fmt::format("car{}.png", slot + 1))), "car").width;
        EXPECT_EQ(stored, mended ? 300 : width);
    }
}

TEST_F(Front, TheTitleOffersRaceWithACarAndTheShopWithCoins) {
    openTitle();
    EXPECT_FALSE(player.find("title_race") || player.find("shop"));
    EXPECT_EQ(player.get("title_make").y(), 304);
    player.tap("settings");
    EXPECT_FALSE(player.find("title_make"));
    player.press("MenuPopup/closeButton");
    // The menu hides the title's buttons and closing it brings them back, which must not bring a
    // shop that was absent before.
    EXPECT_FALSE(player.find("shop"));

    tests::saveCar();
    saved().addCoins(1);
    for (const auto& [button, screen] :
         {std::pair{"title_race", "gallery"}, {"shop", "shop"}, {"title_make", "character"}}) {
        openTitle();
        // The make button stands at 304 on its own and moves up to 284 once the others join it.
        EXPECT_EQ(player.get("title_make").y(), 284);
        player.tap(button);
        player.until(screen);
    }
    EXPECT_TRUE(saved().hasShopUnlocked() && saved().startedApp());
    // The car saved above takes index 0, so the new one goes to the next slot.
    EXPECT_EQ(App::inst().MAKING_CAR_INDEX, 1);
}

TEST_F(Front, WithEverySlotFullMakeAsksForACarToBeDeleted) {
    // With no slot free, make leads to the gallery in delete mode instead of the character screen,
    // and the app does not count as started.
    for (int slot = 0; slot < App::NUM_CARS; ++slot) tests::saveCar(slot);
    openTitle();
    player.tap("title_make");
    player.until("gallery");
    EXPECT_TRUE(App::inst().GALLERY_DELETE_MODE);
    EXPECT_FALSE(saved().startedApp());
}

TEST_F(Front, TheTitleWaitsForAcceptanceAndFollowsAChangeOfLanguage) {
    player.goTo("title");
    EXPECT_FALSE(player.find("title_make"));
    player.press("acceptButton");
    EXPECT_TRUE(saved().accepted());
    player.untilShown("title_make");

    // Arabic has no logo of its own here and gets the English one. The privacy button must keep
    // its left edge at -20 whatever the length or direction of its text.
    for (const auto& [code, logo] : {std::pair{"ro", "logo_ro"}, {"ar", "logo_en"}, {"pl", "logo_pl"}}) {
        player.press("settings");
        player.press("languageButton");
        chooseLanguage(code);
        player.press("MenuPopup/closeButton");
        EXPECT_TRUE(player.find(logo));
        EXPECT_NEAR(player.get("settings_privacy").bounds().left(), -20, 0.01);
    }
    EXPECT_FALSE(player.find("logo_ro"));
}

TEST_F(Front, EveryButtonOfTheLanguageScreenCanBeReached) {
    for (const auto& [code, label] : Translation::LANGUAGES) {
        player.goTo("language");
        // The bounds are those of the whole button in stage coordinates, so one that is only
        // partly on screen fails even if its centre could be tapped.
        const Rect bounds = player.get(label).globalBounds();
        EXPECT_TRUE(bounds.left() >= 0 && bounds.right() <= 512 && bounds.bottom() <= 384) << label;
        player.tap(label);
        player.until("logos");
        EXPECT_EQ(Translation::inst().LANGUAGE, code);
    }
    EXPECT_FALSE(saved().chosenLang());
}

TEST_F(Front, AManifestMayListTheUnderlay) {
    writeFile(player.storage() / "assets/screen_xml/_screen_manifest.xml", R"(<manifest screens="com.tobbler.screens.">
        <screen>language.xml</screen><screen>underlay.xml</screen><screen>overlay.xml</screen></manifest>)");
    // The manifest is written before the restart, so that the screens are built from it.
    player.restart();
    ASSERT_TRUE(player.screens().getUnderly());
    EXPECT_EQ(player.screens().getUnderly()->children().back()->globalBounds().centre(), (Point{256, 192}));
}

TEST_F(Front, TheAdvertPlaysOutFallsSilentInTheBackgroundAndLeadsOn) {
    openAdvert();
    player.wait(2);
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 1);
    player.runtime().setActive(false);
    // Ten seconds in the background must not count towards the advert: it is still there three
    // seconds after the return, and its sound is back.
    player.wait(10);
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 0);
    player.runtime().setActive(true);
    player.wait(3);
    EXPECT_TRUE(player.find("Advert"));
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 1);
    player.until("bonus_title");
    EXPECT_FALSE(player.find("Advert"));

    player.goTo("video_reward");
    EXPECT_FALSE(player.find("Advert")) << "it has been used up";
    player.until("bonus_title");
}

TEST_F(Front, TheAdvertCanBeClosedAtOnce) {
    openAdvert();
    player.tap("Advert/close_btn");
    EXPECT_FALSE(player.find("Advert"));
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 0);
    player.until("bonus_title");
}

TEST_F(Front, AnAdvertIsShownOnlyWhenDueAndNeverInADevelopmentRun) {
    AdsManager& ads = AdsManager::inst();
    ads.requestVideo();
    player.wait(0.1);
    // Two races are too few and three are enough, unless IDE is set, which holds the advert back
    // whatever the count.
    for (const auto& [races, development, due] : {std::tuple{2, false, false}, {3, true, false}, {3, false, true}}) {
        App::inst().RACE_FOR_VIDEO_ADS_COUNT = races;
        Statics::inst().IDE = development;
        EXPECT_EQ(ads.displayVideo(), due);
    }
}

}  // namespace
}  // namespace game
