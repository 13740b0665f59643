/*
 * Checks how screens follow one another: the order in which they are built and run, the timing and
 * look of a change, and what is carried over or released. Most tests write descriptors, launch,
 * ask the current screen to navigate, and then either settle the whole change or wait part of it
 * to look at the middle. The diary gives the order of events across all screens, and pixels show
 * which screen is visible. The stage is 512 by 384, at one pixel to a unit until a test resizes
 * it.
 */
#include "framework/audio/snd_mgr.h"
#include "platform/core/error.h"
#include "tests/framework/small_app.h"

namespace tests {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

// The button covers (100, 100) to (140, 120), so the point (110, 110) serves both to look for red
// and to tap for a "triggered" line.
constexpr const char* RED_PICTURE = R"(
    <bg color="0"/><textures><atlas id="gfx">red.xml</atlas></textures>
    <display><asset type="button" id="go" atlas="gfx" texture_id="whole" x="100" y="100" triggered="note"/></display>)";

class ScreenManager : public SmallApp {
protected:
    ScreenManager() {
        writeAtlas("red", {40, 20}, RED);
        writeAtlas("blue", {40, 20}, BLUE);
        write("audio/hum.wav", std::string(8000, '\1'));
    }
    bool loadingClipShown() { return stage.clipLayer().findChild("loading") != nullptr; }
};

TEST_F(ScreenManager, BuildsTheUnderlayAndOverlayFirstAndPassesCommandsBothWays) {
    addScreen("first");
    addScreen("over", "", R"(overlay="true")");
    addScreen("under", "", R"(underlay="true")");
    addScreen("second");
    launch();
    // The order does not follow the manifest, which lists first, over, under, second. The underlay
    // and overlay are built before the plain screen but run after it.
    EXPECT_THAT(diary(),
                ElementsAre("under built", "over built", "first built", "first runs", "under runs", "over runs"));

    current()._sendCommand({"hello"});
    EXPECT_THAT(diary(), ElementsAre("over got hello", "under got hello"));

    // Underlay and overlay outlive the change, so only second adds lines here. A command from the
    // overlay goes to the plain screen that is current by then.
    goTo("second");
    dynamic_cast<ProbeScreen&>(*screens().getOverlay())._sendCommand({"answer"});
    EXPECT_THAT(diary(), ElementsAre("second built", "second runs", "second got answer"));
    EXPECT_EQ(AppData::inst().previousScreen, "first");
    EXPECT_EQ(current().scrData().lastScreenId, "first");
}

TEST_F(ScreenManager, AChangeTakesThreeSecondsBehindTheLoadingClipOrTheOldPicture) {
    addScreen("green", R"(<bg color="0x00FF00"/>)");
    addScreen("blue", R"(<bg color="0x0000FF"/>)", R"(showLoading="true")");
    launch();

    current().navigateWithoutTransition("blue");
    runtime.wait(1);
    // The target's showLoading decides what covers the wait. White in two opposite corners shows
    // that the clip fills the stage; on the way back, green has no such attribute and the old blue
    // picture stays up.
    EXPECT_EQ(pixel(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(pixel(511, 383), 0xFFFFFFFF);
    EXPECT_NEAR(settle(), 2, 0.05);
    EXPECT_FALSE(loadingClipShown());

    current().navigateWithoutTransition("green");
    runtime.wait(1);
    EXPECT_EQ(pixel(0, 0), BLUE);
    EXPECT_NEAR(settle(), 2, 0.05);
    EXPECT_EQ(pixel(0, 0), GREEN);
}

TEST_F(ScreenManager, AChangeIgnoresTouchesAndFurtherRequests) {
    addScreen("first", RED_PICTURE);
    addScreen("second", RED_PICTURE);
    addScreen("third");
    launch();
    diary();

    // This touch begins on the button before the change and ends during it, so it must not count
    // as a tap. The request for third is logged and dropped, not kept for later.
    runtime.touch(1, TouchPhase::Began, {110, 110});
    current().navigateWithoutTransition("second");
    current().navigateWithoutTransition("third");
    runtime.touch(1, TouchPhase::Ended, {110, 110});
    // Steps by hand instead of calling settle, to put a tap into every step of the change.
    while (screens().changing()) {
        tap({110, 110});
        runtime.step();
    }
    EXPECT_THAT(diary(), ElementsAre("second built", "second runs"));
    EXPECT_TRUE(logged.contains("already changing screens"));

    tap({110, 110});
    EXPECT_THAT(diary(), ElementsAre("second triggered"));
}

TEST_F(ScreenManager, AFadeCoversTheSwapAndLeavesTheOverlaysClockRunning) {
    addScreen("over", "", R"(overlay="true")");
    addScreen("green", R"(<bg color="0x00FF00"/><transitions>
        <to id="next_screen" target="blue" transType="fade" color="0xFF0000" speed="0.5"/></transitions>)");
    addScreen(
        "blue",
        R"(<bg color="0x0000FF"/><transitions><to id="prev_screen" target="green" transType="frame"/></transitions>)");
    launch();
    bool called = false;
    auto& overlay = dynamic_cast<ProbeScreen&>(*screens().getOverlay());
    overlay.juggler->delayCall(&overlay, 4, [&] { called = true; });

    current().nextScreen();
    runtime.wait(0.35);
    // Shifting by 16 and 8 picks the red and green bytes of the ARGB value. Equal halves mean the
    // red cover is half opaque over the green screen; the later check of the blue byte finds it
    // half gone over the new one.
    EXPECT_NEAR(pixel(0, 0) >> 16 & 0xFF, 0x80, 12);
    EXPECT_NEAR(pixel(0, 0) >> 8 & 0xFF, 0x80, 12);
    runtime.wait(0.5);
    EXPECT_NEAR(pixel(0, 0) & 0xFF, 0x80, 20);
    // The waits add up to 4.85 seconds, so the overlay's call after 4 is due only if its clock
    // also ran during the fade.
    runtime.wait(4);
    EXPECT_EQ(pixel(0, 0), BLUE);
    EXPECT_TRUE(called);

    current().previousScreen();  // a type that has no transition
    settle();
    EXPECT_EQ(pixel(0, 0), GREEN);
}

TEST_F(ScreenManager, CarriesOverOnlyAtlasesOfTheSameIdAndPicture) {
    addScreen("first", R"(<textures><a id="shared">red.xml</a><a id="gfx">red.xml</a></textures>)");
    addScreen("second", R"(<textures><a id="shared">red.xml</a><a id="gfx">blue.xml</a></textures>)");
    launch();
    // A copy of the map, which keeps the old atlases reachable for comparison once their screen
    // has gone.
    const Atlases before = current().atlases();

    goTo("second");
    EXPECT_EQ(current().atlases().at("shared"), before.at("shared"));
    EXPECT_TRUE(before.at("shared")->getTexture("whole"));
    EXPECT_TRUE(before.at("gfx")->disposed());
    EXPECT_EQ(current().atlases().at("gfx")->getTexture("whole").sheet()->picture().argb(0, 0), BLUE);
}

TEST_F(ScreenManager, WhileTheNextScreenLoadsOnlyTheAtlasesThatItTakesOverStayOnTheGpu) {
    constexpr const char* SHOWN = R"(<display><asset type="image" atlas="shared" texture_id="whole" x="100" y="100"/>
        <asset type="image" atlas="gfx" texture_id="whole" x="200" y="100"/></display>)";
    addScreen("first",
              std::string(R"(<textures><a id="shared">red.xml</a><a id="gfx">blue.xml</a></textures>)") + SHOWN);
    addScreen("second",
              std::string(R"(<textures><a id="shared">red.xml</a><a id="gfx">red.xml</a></textures>)") + SHOWN);
    launch();
    const Picture first = runtime.screenshot();
    const auto shared = current().atlases().at("shared")->texture().sheet();
    const auto own = current().atlases().at("gfx")->texture().sheet();

    current().navigateWithoutTransition("second");
    runtime.wait(1);
    EXPECT_TRUE(shared->gpuCopy);
    EXPECT_FALSE(own->gpuCopy);
    EXPECT_EQ(runtime.screenshot(), first) << "the stopped stage still shows its picture";
    settle();
    // At x = 210 the first screen showed blue, so red there proves that gfx was replaced although
    // its id is the same.
    EXPECT_EQ(pixel(110, 110), RED);
    EXPECT_EQ(pixel(210, 110), RED);
}

TEST_F(ScreenManager, ADeactivationInTheMiddleOfAChangeStartsTheWaitAgain) {
    addScreen("first");
    addScreen("second", RED_PICTURE, R"(showLoading="true")");
    launch();
    current().navigateWithoutTransition("second");
    runtime.wait(2);
    diary();

    // Two of the three seconds have passed and second is already built. The ten inactive seconds
    // do not count, and the wait then takes its full three seconds again without a second "built".
    runtime.setActive(false);
    runtime.wait(10);
    EXPECT_TRUE(loadingClipShown());
    runtime.setActive(true);
    EXPECT_NEAR(settle(), 3, 0.05);
    EXPECT_THAT(diary(), ElementsAre("second pausing", "second resuming", "second runs"));
    EXPECT_EQ(pixel(110, 110), RED);
}

TEST_F(ScreenManager, AScreenLeavesNoPictureSoundOrNodeBehind) {
    addScreen("bare");
    addScreen("full",
              std::string(RED_PICTURE) + R"(<audio><item id="hum" loop="true" autoplay="true">hum.wav</item></audio>)",
              R"(layout="true")");
    launch();
    runtime.draw();
    const int sheets = Sheet::liveCount();
    const int rootNodes = stage.numChildren();

    goTo("full");
    current()._createDebugText();
    runtime.draw();
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 1);
    EXPECT_GT(stage.numChildren(), rootNodes);  // the layout tool's copy button
    // Weak pointers watch the screen, sound and picture without keeping them alive, so they expire
    // exactly when the last owner lets go.
    const std::weak_ptr<Object> screen = current().keepAlive();
    const std::weak_ptr<const Sound> sound = SndMgr::inst().getSound("hum");
    const std::weak_ptr<Sheet> picture = current().atlases().at("gfx")->getTexture("whole").sheet();

    goTo("bare");
    runtime.draw();
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(sound.expired());
    EXPECT_TRUE(picture.expired());
    EXPECT_LE(Sheet::liveCount(), sheets + 1);  // the small font stays
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 0);
    EXPECT_EQ(stage.numChildren(), rootNodes);
    EXPECT_THAT(stage.clipLayer().children(), IsEmpty());
}

TEST_F(ScreenManager, AfterAResizePicturesKeepTheirSizeAndTouchesFollowThem) {
    addScreen("first", RED_PICTURE);
    addScreen("second", RED_PICTURE);
    launch();
    runtime.resize({1200, 768});
    EXPECT_EQ(AppData::inst().contentScaleFactorIndex, 2);
    EXPECT_EQ(AppData::inst().stageW, 512);

    for (const char* id : {"second", "first"}) {  // read at the new factor, and at the old one
        goTo(id);
        EXPECT_EQ(current().child("go")->bounds(), (Rect{100, 100, 40, 20})) << id;
        // At 768/384, two pixels to a unit, the stage takes 1024 of the 1200 pixels across, so the
        // display point has to come from the stage's own transform. The point lies two units
        // inside the button's lower right corner, where a wrong size would miss it.
        const Point corner = stage.toDisplay().apply(Point{138, 118});
        EXPECT_EQ(pixel(static_cast<int>(corner.x), static_cast<int>(corner.y)), RED) << id;
        diary();
        tap({138, 118});
        EXPECT_THAT(diary(), ElementsAre(std::string(id) + " triggered"));
    }
}

TEST_F(ScreenManager, AnInvalidatedDescriptorIsReadAgainForTheNextVisit) {
    addScreen("first", R"(<bg color="0x00FF00"/>)");
    launch();
    // Only the file changes here, as launch has already written the manifest. The descriptor read
    // earlier stays in use until the event names its file, and the visible screen keeps its green
    // even then.
    addScreen("first", R"(<bg color="0x0000FF"/>)");
    current().bubble(Events::INVALIDATE_SCREEN_DATA, std::string("first.xml"));
    EXPECT_EQ(pixel(0, 0), GREEN);
    goTo("first");
    EXPECT_EQ(pixel(0, 0), BLUE);
}

TEST_F(ScreenManager, AnUnknownTargetThrowsAndAnUnknownClassBecomesADefaultScreen) {
    addScreen("first");
    addScreen("odd");
    // Replaces the descriptor from addScreen, which always names the type Probe, but keeps its
    // manifest entry.
    write("screen_xml/odd.xml", R"(<screen id="odd"><type>Unheard</type></screen>)");
    launch();
    EXPECT_THAT([&] { current().navigateWithoutTransition("nowhere"); },
                ThrowsMessage<Error>(HasSubstr("invalid screen id: nowhere")));
    EXPECT_THAT([&] { current().nextScreen(); }, ThrowsMessage<Error>(HasSubstr("dataId: next_screen")));
    EXPECT_FALSE(screens().changing());

    goTo("odd");
    // Asks the manager directly, because current() casts to a ProbeScreen reference and would
    // throw for a DefaultScreen.
    EXPECT_TRUE(dynamic_cast<DefaultScreen*>(screens().getCurrentScreen()));
    EXPECT_TRUE(logged.contains("error instantiating small.Unheard"));
}

TEST_F(ScreenManager, AManifestWithoutAPlainScreenEndsTheStart) {
    addScreen("over", "", R"(overlay="true")");
    EXPECT_THAT([&] { launch(); }, ThrowsMessage<Error>(HasSubstr("null screen id")));
}

class BrokenFile : public ScreenManager, public testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(BrokenFile, EndsTheProgramWithItsName) {
    const auto [path, missing] = GetParam();
    addScreen("first");
    addScreen("second", RED_PICTURE);
    // Runs after addScreen, which would otherwise write the file again. The cast to void gives
    // both branches the same type, as remove answers a bool. A display 384 high uses factor 1, so
    // the plain file names are the ones that get read.
    missing ? void(std::filesystem::remove(storage.path() / "assets" / path)) : write(path, "<rubbish");
    const auto visitBoth = [&] {
        launch();
        goTo("second");
    };
    EXPECT_THAT(visitBoth, ThrowsMessage<Error>(HasSubstr(path)));
}

// Tests are named by index, since the slashes and dots of the paths are not allowed in a test
// name.
INSTANTIATE_TEST_SUITE_P(, BrokenFile,
                         testing::Combine(testing::Values("screen_xml/second.xml", "gfx/red.xml", "gfx/red.png"),
                                          testing::Bool()),
                         [](const auto& each) { return std::to_string(each.index); });

TEST(ContentScaleFactor, IsThatOfTheNearestHeightAndTheSmallerAtATie) {
    AppData app;
    // The heights come in pairs around each switch: 576 still takes 1 and 577 takes 2, then 896
    // takes 2 and 897 takes 4.
    for (const auto& [height, factor] : {std::pair{300, 1}, {576, 1}, {577, 2}, {896, 2}, {897, 4}, {2000, 4}}) {
        app.setContentScaleFactorIndex(1000, height);
        EXPECT_EQ(app.contentScaleFactorIndex, factor) << height;
    }
}

}  // namespace
}  // namespace tests
