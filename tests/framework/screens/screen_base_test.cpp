/*
 * Checks what a screen makes of its XML descriptor, from the placing of items to fonts, sounds and
 * the layout tool. A test writes its pictures and descriptors first, then launches the application
 * and looks at the live screen through current(). Handlers write to a shared diary that is emptied
 * by reading it, so an expectation covers just what was noted since the last read. Descriptors and
 * touches count in stage units, while pixel and screenshot count in display pixels.
 */
#include "framework/audio/snd_mgr.h"
#include "framework/text/app_native_text.h"
#include "platform/device/device.h"
#include "platform/rig/rig_file.h"
#include "platform/storage/png.h"
#include "platform/text/fonts.h"
#include "platform/text/text_input.h"
#include "tests/framework/small_app.h"

namespace tests {
namespace {

using testing::ElementsAre, testing::IsEmpty;

/// The stage is 682 by 384, at two pixels to a unit.
class BuiltScreen : public SmallApp {
protected:
    explicit BuiltScreen(Size size = {1364, 768}) : SmallApp(size) {
        writeAtlas("red", {40, 20}, RED);
        write("audio/hum.wav", std::string(8000, '\1'));
    }

    // Screens added before this call come earlier in the manifest, so one of them is shown first.
    // The closing diary() throws away the entries of the start, such as "it built" and "it runs",
    // so that a test sees only what it causes itself.
    void show(const std::string& display, const std::string& rest = "", std::string_view attributes = "") {
        addScreen("it",
                  R"(<textures><atlas id="gfx">red.xml</atlas></textures><display>)" + display + "</display>" + rest,
                  attributes);
        launch();
        diary();
    }

    /// A 40 by 20 block that slides 60 units to the right in a second: as skeleton XML, and inside a picture.
    void writeSlider() {
        const Rig rig{.name = "slider",
                      .parts = {{.looks = {{.picture = "whole", .box = {0, 0, 40, 20}}}}},
                      .movements = {{.name = "slide", .frames = 60, .tracks = {{.keys = {{0, 0}, {60, 60}}}}}}};
        write("animation/slider.xml", writeRigFile({.rigs = {rig}}));
        const std::map<std::string, std::string> chunks{
            {std::string(SKELETON_CHUNK), writeRigFile({.scale = 2, .rigs = {rig}})},
            {std::string(ATLAS_CHUNK), readText(storage.path() / "assets/gfx/red@2x.xml")}};
        write("animation/slider@2x.png", asText(encodePng(filled(80, 40, BLUE), chunks)));
    }

    void drag(Point from, Point to) {
        runtime.touch(0, TouchPhase::Began, from);
        runtime.touch(0, TouchPhase::Moved, to);
        runtime.touch(0, TouchPhase::Ended, to);
    }
};

TEST_F(BuiltScreen, PlacesItemsByTheirAlignmentSizeAndScale) {
    // Half of 682 is 341, and at the right edge 682 - 40 - 10 is 632. The scale of 2 wins over
    // w="50" and gives 80 by 40. In the last case degrees wins over rotation: a quarter turn about
    // the top left corner at x = 100 leaves the box between 80 and 100.
    const std::pair<const char*, Rect> CASES[]{
        {R"(x="50%" y="25%")", {341, 96, 40, 20}},
        {R"(alignh="r" alignv="b" x="-10")", {632, 364, 40, 20}},
        {R"(alignh="c" alignv="c" w="100" h="50")", {291, 167, 100, 50}},
        {R"(w="50" scale="2")", {0, 0, 80, 40}},
        {R"(x="100" y="100" pivotx="0.5" pivoty="1" flip_h="true")", {80, 80, 40, 20}},
        {R"(x="100" rotation="1" degrees="90")", {80, 0, 20, 40}}};
    std::string display;
    for (const auto& [attributes, bounds] : CASES)
        display += fmt::format(R"(<asset type="image" atlas="gfx" texture_id="whole" {}/>)", attributes);
    show(display);

    for (int index = 0; const auto& [attributes, expected] : CASES) {
        const Rect bounds = current().childAt(++index)->bounds();
        // Two points check the size as well as the place: with equal corners, a different width or
        // height still moves the centre.
        EXPECT_LT((bounds.topLeft() - expected.topLeft()).length() + (bounds.centre() - expected.centre()).length(),
                  1e-6)
            << attributes;
    }
}

TEST_F(BuiltScreen, ABackgroundPictureIsEnlargedUntilItCoversTheStage) {
    struct Case {
        Size picture;
        const char* attributes;
        Rect bounds;
    };
    // The larger ratio decides: 600 by 300 needs 682/600 = 1.14 and 384/300 = 1.28, so it grows by
    // 1.28 to 768 by 384 and hangs over by 43 on each side. The 700 by 400 picture covers the
    // stage already and keeps its size. With alignv="b" the surplus goes off the top, 384 - 600 =
    // -216.
    const Case CASES[]{{{600, 300}, "", {-43, 0, 768, 384}},
                       {{300, 100}, "", {-235, 0, 1152, 384}},
                       {{341, 300}, R"(alignv="b")", {0, -216, 682, 600}},
                       {{700, 400}, "", {-9, -8, 700, 400}},
                       {{60, 30}, R"(fit="false")", {311, 177, 60, 30}},
                       {{60, 30}, R"(tiled="true")", {0, 0, 1364, 768}}};
    for (int number = 0; const Case& each : CASES) {
        const std::string id = std::to_string(number++);
        writeAtlas(id, each.picture, GREEN);
        addScreen(id, fmt::format(R"(<textures><a id="gfx">{}.xml</a></textures><bg atlas="gfx" {}>whole</bg>)", id,
                                  each.attributes));
    }
    launch();
    for (int number = 0; const Case& each : CASES) {
        goTo(std::to_string(number++));
        const Rect bounds = current().bgQuad->bounds();
        EXPECT_LT(
            (bounds.topLeft() - each.bounds.topLeft()).length() + (bounds.centre() - each.bounds.centre()).length(),
            1e-6)
            << number;
    }
    // The last screen visited is the tiled one, whose 60 by 30 picture has to repeat as far as the
    // last display pixel.
    EXPECT_EQ(pixel(1363, 767), GREEN);
}

TEST_F(BuiltScreen, ItemsReachTheHandlersThatTheyName) {
    show(R"(<asset type="image" atlas="gfx" texture_id="whole" press="note" callback="note" drag="true" id="image"/>
            <asset type="button" atlas="gfx" texture_id="whole" x="100" callback="note"/>
            <asset type="button" atlas="gfx" texture_id="whole" x="200" callback="note" enabled="false"/>
            <asset type="region" x="300" w="40" h="20" press="note"><events>note</events></asset>
            <asset type="region" x="400" w="40" h="20" press="note" callback="unheard"/>
            <asset type="region" x="500" w="40" h="20" press="note" hidden="true"/>
            <asset type="region" x="600" w="40" h="20" press="note" load="false"/>)");
    // Seven taps, from 10 to 610, land on one item each, in the order of the list. The image gives
    // the first two entries and the enabled button the third; the disabled button adds nothing.
    for (double x = 10; x < 682; x += 100) tap({x, 10});
    EXPECT_THAT(diary(), ElementsAre("it onPress", "it onRelease", "it triggered", "it onPress", "it triggered"));
    EXPECT_TRUE(logged.contains("no function found called unheard"));

    // The image follows the finger by (30 - 10, 110 - 10), and a touch that became a drag ends
    // without an onRelease.
    drag({10, 10}, {30, 110});
    EXPECT_THAT(diary(), ElementsAre("it onPress"));
    EXPECT_EQ(current().child("image")->position(), (Point{20, 100}));
}

TEST_F(BuiltScreen, AnimationsRunWithTheScreenAndStandStillWhileItIsPaused) {
    show(R"(<asset type="animation" id="idle" atlas="gfx" texture_id="frame" paused="true"/>
            <asset type="animation" id="once" atlas="gfx" texture_id="frame" fps="2" callback="note"/>)");
    const auto once = current()._getAnimationByName("once");
    ASSERT_EQ(once->totalFrames(), 3);
    // At two frames a second, 0.6 seconds reach index 1, and the five paused seconds add nothing.
    // Five more run past the end, where the animation stays on index 2 and reports once.
    runtime.wait(0.6);
    current().pauseScreen(true);
    runtime.wait(5);
    EXPECT_EQ(once->currentFrame(), 1);

    current().pauseScreen(false);
    runtime.wait(5);
    EXPECT_EQ(once->currentFrame(), 2);
    EXPECT_THAT(diary(), ElementsAre("it onAnimDone"));
    EXPECT_EQ(current()._getAnimationByName("idle")->currentFrame(), 0);
}

TEST_F(BuiltScreen, BothFormsOfSkeletonComeOutAlikeAndAMissingOneHoldsNothingUp) {
    writeSlider();
    addScreen("xml", R"(<textures><a id="gfx">red.xml</a></textures><display>
        <asset type="skeletal" id="slider" skeleton="slider.xml" atlas="gfx" motion="slide" alignh="r" y="10"/></display>)");
    // The picture carries a single rig, slider. The item nobody finds none, which logs "null
    // armature" while the rest of the screen still runs.
    addScreen("picture", R"(<display><asset type="skeletal" id="nobody" texture="slider.png"/>
        <asset type="skeletal" id="slider" texture="slider.png" motion="slide" alignh="r" y="10"/></display>)");
    launch();
    // The launch has already shown xml, so the first round goes from that screen to itself, which
    // builds it anew.
    for (const std::string id : {"xml", "picture"}) {
        diary();
        goTo(id);
        EXPECT_THAT(diary(), ElementsAre(id + " built", id + " runs"));
        const auto slider = current()._getSkeletonByName("slider");
        // The slide starts with the screen, so the edge may already be one frame's unit past 682.
        EXPECT_NEAR(slider->sp()->bounds().right(), 682, 1.01) << id;
        EXPECT_DOUBLE_EQ(slider->width(), 40) << id;

        // Two seconds outlast the slide, so the original ends at 682 + 60 = 742. The copy has its
        // left edge at 682, where the aligned original started with its right one.
        const auto copy = current()._cloneArmatureWrapper(*slider, "copy");
        EXPECT_EQ(current()._getSkeletonByName("copy"), copy);
        runtime.wait(2);
        EXPECT_DOUBLE_EQ(slider->sp()->bounds().right(), 742) << id;
        EXPECT_DOUBLE_EQ(copy->sp()->bounds().left(), 682) << "a copy is not aligned, and stands still";
    }
    EXPECT_EQ(logged.count("null armature"), 1);
}

TEST_F(BuiltScreen, ItsPicturesLeaveMemoryAsTheyLoadAndAreReadAgainAfterALostContext) {
    writeSlider();
    show(R"(<asset type="image" atlas="gfx" texture_id="whole"/>
        <asset type="skeletal" id="slider" texture="slider.png" x="100"/>)");
    std::vector<std::shared_ptr<Sheet>> sheets{current().atlases().at("gfx")->texture().sheet()};
    // A std::function rather than auto, since the lambda calls itself to reach images nested in
    // containers.
    const std::function<void(const Node&)> gather = [&](const Node& node) {
        if (const auto* image = dynamic_cast<const Image*>(&node)) sheets.push_back(image->texture().sheet());
        if (const auto* container = dynamic_cast<const Container*>(&node)) {
            for (const auto& child : container->children()) gather(*child);
        }
    };
    gather(*current()._getSkeletonByName("slider")->sp());
    ASSERT_EQ(sheets.size(), 2);
    for (const auto& sheet : sheets) EXPECT_FALSE(sheet->holdsPixels()) << "the screen is built but not yet drawn";

    const Picture drawn = runtime.screenshot();
    EXPECT_EQ(drawn.argb(10, 10), RED);
    EXPECT_EQ(drawn.argb(210, 10), BLUE);
    for (const auto& sheet : sheets) EXPECT_FALSE(sheet->holdsPixels());

    // The GPU copies go with the context, and no sheet holds pixels by then, so an equal picture
    // has to come from reading the files again.
    runtime.loseContext();
    EXPECT_EQ(runtime.screenshot(), drawn);
}

TEST_F(BuiltScreen, WhileTheNextScreenLoadsTheOldOnesSkeletonsLeaveTheGpu) {
    writeSlider();
    addScreen("it", R"(<display><asset type="skeletal" id="slider" texture="slider.png" x="100"/></display>)");
    addScreen("next");
    launch();
    const Picture drawn = runtime.screenshot();
    ASSERT_EQ(current().skeletonPictures().size(), 1);
    // The shared pointer keeps the sheet alive, so that gpuCopy can still be asked after the
    // screen has let go of it.
    const std::shared_ptr<Sheet> sheet = current().skeletonPictures()[0];
    EXPECT_TRUE(sheet->gpuCopy);

    current().navigateWithoutTransition("next");
    runtime.wait(1);
    EXPECT_FALSE(sheet->gpuCopy);
    EXPECT_EQ(runtime.screenshot(), drawn) << "the stopped stage still shows its picture";
}

/// 2400 by 1080 pixels show the stage at 2.8125 to a unit, with the pictures made for four.
class OnALargeDisplay : public BuiltScreen {
protected:
    OnALargeDisplay() : BuiltScreen({2400, 1080}) {}
};

TEST_F(OnALargeDisplay, PicturesHoldOnlyTheDetailThatItShowsAndAreDrawnWhole) {
    const Rig rig{.name = "block", .parts = {{.looks = {{.picture = "whole", .box = {0, 0, 40, 20}}}}}};
    const std::map<std::string, std::string> chunks{
        {std::string(SKELETON_CHUNK), writeRigFile({.scale = 4, .rigs = {rig}})},
        {std::string(ATLAS_CHUNK), readText(storage.path() / "assets/gfx/red@4x.xml")}};
    write("animation/block@4x.png", asText(encodePng(filled(160, 80, BLUE), chunks)));
    show(R"(<asset type="image" atlas="gfx" texture_id="whole" x="10" y="10"/>
        <asset type="skeletal" id="block" texture="block.png" x="100" y="10"/>)",
         R"(<bg color="0xFFFFFF"/>)");
    const auto& atlas = *current().atlases().at("gfx")->texture().sheet();
    EXPECT_EQ(atlas.width(), 160);
    // The display needs 2.8125 of the file's four pixels to a unit. Three quarters leave three,
    // which is enough, where half would leave two. The width still counts the file's own 160
    // pixels.
    EXPECT_DOUBLE_EQ(atlas.detail(), 0.75);
    const auto pictures = current().skeletonPictures();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_DOUBLE_EQ(pictures[0]->detail(), 0.75);

    for (int round = 0; round < 2; ++round) {
        // The stage, 853 by 384 units, fills the display.
        const auto at = [](double x, double y) { return Point{x * 2.8125, y * 2.8125}; };
        const Picture drawn = runtime.screenshot();
        // Four points lie one unit inside the blocks' corners, two lie one unit to their right.
        // Cutting to whole pixels keeps them on their side: 51 units are 143.4, cut to 143, and
        // the block ends at 140.6.
        for (const auto& [point, color] : {std::pair{at(11, 11), RED},
                                           {at(49, 29), RED},
                                           {at(101, 11), BLUE},
                                           {at(139, 29), BLUE},
                                           {at(51, 15), 0xFFFFFFFF},
                                           {at(141, 15), 0xFFFFFFFF}})
            EXPECT_EQ(drawn.argb(static_cast<int>(point.x), static_cast<int>(point.y)), color) << point.x;
        runtime.loseContext();
    }
}

TEST_F(BuiltScreen, TextsUseTheScreensBitmapFontWhichGoesWithIt) {
    write("font/block.png", asText(encodePng(filled(10, 10, 0xFFFFFFFF))));
    write("font/block.fnt",
          R"(<font><info size="10"/><common lineHeight="10" base="10"/><pages><page file="block.png"/></pages>
        <chars><char id="65" x="0" y="0" width="10" height="10" xoffset="0" yoffset="0" xadvance="10"/></chars></font>)");
    addScreen("bare");
    // The letter A is a white square of 10 at size 10, so pt="20" doubles it and the tint alone
    // gives its colour. The decimal colour="255" wins over color="0xFF0000", hence blue.
    show(R"(<asset type="textField" font="block" pt="20" color="0xFF0000" colour="255">A</asset>
            <asset type="inputTextField" id="name" x="200">Pin</asset>)",
         R"(<fonts><font id="block">block.fnt</font><font id="lost">lost.fnt</font></fonts>)");
    goTo("it");
    EXPECT_EQ(pixel(24, 24), BLUE);
    EXPECT_TRUE(logged.contains("font not found: lost"));

    tap({210, 10});
    runtime.type("dra");
    EXPECT_EQ(current().child<TextInput>("name")->text(), "Pindra");

    goTo("bare");
    EXPECT_FALSE(Fonts::inst().hasBitmapFont("block"));
}

TEST_F(BuiltScreen, OnlyLoopsComeBackFromTheBackgroundAndAMissingSoundHoldsNothingUp) {
    show("", R"(<audio><item id="loop" looped="true">hum.wav</item><item id="once" callback="note">hum.wav</item>
                       <item id="lost">lost.mp3</item></audio>)");
    current().playSndById("once");
    runtime.wait(1);
    EXPECT_THAT(diary(), ElementsAre("it soundComplete"));
    EXPECT_FALSE(current().playSndById("unheard"));

    current().playSndById("loop");
    current().playSndById("once");
    // Going inactive silences both sounds. On the return the loop plays again, while the sound
    // meant to play once is dropped.
    runtime.setActive(false);
    EXPECT_EQ(Mixer::inst().channelsPlaying(), 0);
    runtime.setActive(true);
    EXPECT_TRUE(SndMgr::inst().isPlaying("loop"));
    EXPECT_FALSE(SndMgr::inst().isPlaying("once"));
}

TEST_F(BuiltScreen, TheDebugBoxGathersLinesAndScalesItsFontOnce) {
    show("");
    current()._debug("unseen");
    current()._createDebugText(10, 10, 20);
    AppNativeText& box = *current()._debugText;
    for (const char* line : {"one", "two"}) {
        current()._debug(line);
        // Laying out after each line would reveal a font scaled anew at every layout, since the
        // size must still be 16 after the second.
        box.layOut();
    }
    EXPECT_EQ(box.text(), "one\ntwo");
    EXPECT_EQ(box.shownFontSize(), 16);
    EXPECT_EQ(box.viewPort().topLeft(), (Point{20, 40}));
    EXPECT_EQ(box.viewPort().width, 300);
}

TEST_F(BuiltScreen, TheLayoutToolDragsItemsAndCopiesWhereTheyEndUp) {
    show(R"(<asset type="button" id="logo" atlas="gfx" texture_id="whole" alignh="l" alignv="t" triggered="note"/>)",
         "", R"(layout="true")");
    // The tap lands on the tool's copy button near the top right corner, which puts the layout on
    // the clipboard as an XML comment.
    const auto copied = [&] {
        tap({670, 5});
        return Device::inst().clipboard();
    };
    EXPECT_EQ(copied(), "<!--\n-->");

    // The item moves by (12.5, 40), and in layout mode its triggered handler stays silent.
    drag({10, 10}, {22.5, 50});
    EXPECT_THAT(diary(), IsEmpty());
    EXPECT_EQ(copied(), "<!--\n\tid: logo\n\t\talignh:L, x:12.5\n\t\talignv:T, y:40\n-->");

    // The second tap asks for the alignment already chosen, which is refused and logged. The item
    // stays in place while its x is now counted from the right: 12.5 + 40 - 682 = -629.5.
    const Point rightAligned{130, 384 - 120 + 22};
    tap(rightAligned);
    tap(rightAligned);
    EXPECT_EQ(logged.count("can't deselect"), 1);
    EXPECT_EQ(copied(), "<!--\n\tid: logo\n\t\talignh:R, x:-629.5\n\t\talignv:T, y:40\n-->");
}

}  // namespace
}  // namespace tests
