/*
 * Plays small rigs written as XML inside the tests and checks what they show, say and release. The
 * Clips fixture ships symbol files and builds clips from them with makeSymbol(), while Armatures
 * packs a skeleton and an atlas into one PNG, has a factory parse it and puts the armature on the
 * stage and the animation clock. Time passes only when a test steps the runtime, the clock or the
 * armature, so frames, labels and pixels can be predicted exactly.
 */
#include "platform/clips/symbols.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/display/quad.h"
#include "platform/display/texture_atlas.h"
#include "platform/rig/rig_file.h"
#include "platform/skeleton/armature_factory.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;
using namespace testing;

class Clips : public Headless {
protected:
    // The test's storage folder doubles as the application folder, so that symbols written by
    // ship() lie where shipped ones are looked for.
    Clips() { Directories::inst().application = storage.path(); }

    void ship(const std::string& name, std::string_view content) {
        writeFile(shippedAsset("symbols/" + name + ".xml"),
                  fmt::format("<rigs><rig name='{}'>{}</rig></rigs>", name, content));
    }

    // Five frames in which the leaf's y goes from 0 to 40, 10 a frame: 0, 10, 20, 30, 40. The knob
    // widens the door from 10 to 50 on frames 3 and 4 alone, so the width tells which part of the
    // timeline is showing.
    std::shared_ptr<Clip> addDoor() {
        ship("Door", R"(<part name="leaf" kind="rect" width="10" height="10"/>
            <part name="knob" kind="rect" width="50" height="10" firstFrame="3" lastFrame="4"/>
            <movement frames="5"><track part="0" property="y"><key frame="1"/><key frame="5" value="40"/></track>
            <label frame="3" name="open"/></movement>)");
        return clipLayer().addChild(makeSymbol("Door"));
    }
};

TEST_F(Clips, ATimelineLoopsEvenOnAStoppedStageAndLeavesTheGamesChangesAlone) {
    const auto door = addDoor();
    stage.stop();
    // The timeline drives y alone, so an x set from outside must still be there after it has moved
    // the leaf.
    door->child("leaf")->setX(2);
    EXPECT_EQ(door->width(), 10);
    // Three steps lead from frame 1 to frame 4, where y is 30. The label set on frame 3 still
    // counts as the current one there.
    runtime.wait(3 * STEP_SECONDS);
    EXPECT_EQ(door->currentLabel(), "open");
    EXPECT_EQ(door->child("leaf")->position(), (Point{2, 30}));
    EXPECT_EQ(door->width(), 50);
    runtime.wait(2 * STEP_SECONDS);
    EXPECT_EQ(door->currentFrame(), 1);
}

TEST_F(Clips, AScriptRunsOnEnteringItsFrameAndMayDisposeOfTheClip) {
    // The layer keeps the clip alive once the returned pointer is gone. After the script on frame
    // 5 has disposed of it, this raw pointer must not be used.
    Clip* door = addDoor().get();
    int stops = 0;
    door->addFrameScript(3, [&] {
        door->stop();
        ++stops;
    });
    door->addFrameScript(5, [&] { door->dispose(); });
    runtime.wait(1);
    // An unknown label is logged and leaves the clip as it was, stopped on frame 3.
    door->gotoAndPlay("ajar");
    EXPECT_FALSE(door->playing());
    EXPECT_TRUE(logged.contains("ajar"));
    // The clip already stands on frame 3, so going there does not enter it again. If the script
    // ran a second time, the door would stop once more and never reach the one on frame 5.
    door->gotoAndPlay("open");
    runtime.wait(1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(clipLayer().numChildren(), 0);
}

TEST_F(Clips, APictureLoadsAtTheSizeShownAndLeavesWithItsLastClip) {
    ship("Tile", "<part><look picture='tile' width='40' height='40'/></part>");
    writeFile(shippedAsset("symbols/tile.png"), encodePng(blocks({{RED}}, 10)));
    writeFile(shippedAsset("symbols/tile@4x.png"), encodePng(blocks({{GREEN}}, 40)));
    // Drawing once before counting keeps sheets that the stage itself may need out of the
    // comparison.
    runtime.draw();
    const int before = Sheet::liveCount();
    clipLayer().addChild(makeSymbol("Tile"));
    clipLayer().addChild(makeSymbol("Tile"))->setScale(0.25);
    // Adding the clips loads no picture yet. The full-sized one covers 40 pixels and gets the
    // green 4x file, while the one at a quarter covers 10, gets the plain red file and lies on top
    // in the corner.
    EXPECT_EQ(Sheet::liveCount(), before);
    EXPECT_THAT(pixel(5, 5), isColor(RED));
    EXPECT_THAT(pixel(30, 30), isColor(GREEN));
    clipLayer().removeChildren(true);
    EXPECT_EQ(Sheet::liveCount(), before);
}

TEST_F(Clips, AMalformedSymbolIsAnErrorThatNamesIt) {
    // The place in this list gives the symbol its number, so the order matters: the sixth entry is
    // Bad5 and nests the malformed Bad4 as well as itself, and the seventh is Bad6 and nests
    // itself.
    const char* const faults[] = {"<part",
                                  "<part parent='0'/>",
                                  "<part x='nan'/>",
                                  "<part kind='blob'/>",
                                  "<part kind='nested' nested='Gone'/>",
                                  "<part kind='nested' nested='Bad4'/><part kind='nested' nested='Bad5'/>",
                                  "<part kind='nested' nested='Bad6'/>",
                                  "<part kind='rect'/><part parent='0'/>",
                                  "<part mask='gone'/>",
                                  "<movement frames='0'/>",
                                  "<movement><track part='3'><key/></track></movement>",
                                  "<part/><movement><track/></movement>"};
    for (int number = 0; const char* fault : faults) {
        const std::string name = fmt::format("Bad{}", number++);
        ship(name, fault);
        EXPECT_THAT([&] { makeSymbol(name); }, ThrowsMessage<Error>(HasSubstr("Bad"))) << fault;
    }
}

class Armatures : public Headless {
protected:
    // The scale of 2 shows the body at 20 pixels and its nested spot at 10. In "hide" the look
    // track picks the second look, green, and the z track moves the spot behind the body.
    static constexpr const char* RIGS = R"(<rigs scale="2"><rig name="bug">
        <part name="body"><look picture="red" width="10" height="10"/><look picture="green" width="10" height="10"/></part>
        <part parent="0" kind="nested" nested="spot"/>
        <movement name="walk" frames="60" loops="1"><track part="0"><key/><key frame="60" value="60"/></track>
            <label name="left"/><label frame="30" name="right"/></movement>
        <movement name="hide" frames="20" blend="10"><track part="0" property="look"><key value="1"/></track>
            <track part="1" property="z"><key value="-1"/></track></movement></rig>
        <rig name="spot"><part><look picture="blue" width="5" height="5"/></part></rig></rigs>)";

    Armatures() {
        XmlNode atlas("TextureAtlas");
        // exchange() hands out the old x and moves on by 20, which puts the regions at 0, 20 and
        // 40.
        for (double x = 0; const char* name : {"red", "green", "blue"})
            describeRegion(atlas, name, {std::exchange(x, x + 20), 0, 20, 20}, {0, 0, 20, 20});
        const auto factory = make<ArmatureFactory>();
        factory->parsePicture(
            encodePng(blocks({{RED, GREEN, BLUE}}, 20),
                      {{std::string(SKELETON_CHUNK), RIGS}, {std::string(ATLAS_CHUNK), atlas.toString()}}),
            "bug.png");
        // Parsing a picture is finished in a step of the runtime, so the rig cannot be built
        // before this.
        runtime.step();
        bug = factory->buildArmature("bug");
        stage.addChild(bug->display());
        animationClock().add(bug);
        // The three events share one list, which makes their order relative to each other visible.
        // Labels arrive under their own name, the end of a pass or a movement under that of the
        // movement.
        for (const auto event : {Armature::MOVEMENT_FRAME, Armature::LOOP_COMPLETE, Armature::COMPLETE})
            bug->addEventListener(event, &stage, [this](const std::string& name) { heard.push_back(name); });
    }

    std::shared_ptr<Armature> bug;
    std::vector<std::string> heard;
};

TEST_F(Armatures, BonesCarryTheirChildrenAndAMovementBlendsInAndSwapsAndRestacks) {
    bug->gotoAndPlay("walk");
    runtime.wait(0.5);
    EXPECT_THAT(pixel(65, 5), isColor(BLUE));
    EXPECT_THAT(pixel(75, 15), isColor(RED));
    bug->gotoAndPlay("hide");
    // Five of the ten blend frames bring the body halfway back from 60 pixels to 0.
    runtime.wait(5 * STEP_SECONDS);
    EXPECT_NEAR(bug->display()->bounds().x, 30, 1e-6);
    runtime.wait(1);
    EXPECT_THAT(pixel(5, 5), isColor(GREEN));
    EXPECT_THAT(heard, ElementsAre("left", "right", "hide"));
}

TEST_F(Armatures, NoLabelIsLostOrRepeatedInShortStepsOrLongOnes) {
    // The same two seconds are cut into steps of one frame and then taken in a single step across
    // two passes. The last "left" belongs to the third pass, which starts just at the end.
    for (const int steps : {120, 1}) {
        bug->gotoAndPlay("walk");
        for (int i = 0; i < steps; ++i) bug->advanceTime(2.0 / steps);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("left", "right", "walk", "left", "right", "walk", "left"));
    }
}

TEST_F(Armatures, AHandlerMayDisposeOfTheArmatureAndItsPicturesGoWithIt) {
    const int before = Sheet::liveCount();
    // This listener comes after the fixture's own, so "left" is still heard. The exchange empties
    // the member first, and the temporary holds the armature while dispose() runs.
    bug->addEventListener(Armature::MOVEMENT_FRAME, &stage, [this] { std::exchange(bug, nullptr)->dispose(); });
    bug->gotoAndPlay("walk");
    // One advance would cross several more labels, but none may be heard after the disposal in the
    // first.
    animationClock().advanceTime(3);
    EXPECT_THAT(heard, ElementsAre("left"));
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(Sheet::liveCount(), before - 1);
}

TEST_F(Armatures, MalformedSkeletonsAndAtlasesAreErrorsThatNameTheirFiles) {
    const Picture dot = blocks({{RED}});
    const auto factory = make<ArmatureFactory>();
    factory->parsePicture(encodePng(dot), "plain.png");
    EXPECT_THAT([&] { runtime.step(); }, ThrowsMessage<Error>(HasSubstr("plain.png")));

    // The skeleton parses without complaint. That the rig nests itself is found only when it is
    // built.
    factory->parseSkeleton("<rigs><rig name='a'><part kind='nested' nested='a'/></rig></rigs>",
                           make<TextureAtlas>(Texture(dot)), "self.xml");
    EXPECT_THAT([&] { factory->buildArmature("a"); }, ThrowsMessage<Error>(HasSubstr("self.xml")));

    for (const char* fault : {"width='2'", "x='-1'", "height='wide'", "frameWidth='1e12'"}) {
        // The XML is parsed under an empty name, so the "bad.xml" in the message has to come from
        // the atlas.
        const XmlNode xml = XmlNode::parse(fmt::format("<TextureAtlas><SubTexture {}/></TextureAtlas>", fault), "");
        EXPECT_THAT([&] { TextureAtlas(Texture(dot), xml, "bad.xml"); }, ThrowsMessage<Error>(HasSubstr("bad.xml")));
    }
}

}  // namespace

}  // namespace tests
