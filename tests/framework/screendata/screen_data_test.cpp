/*
 * Short pieces of XML go through the screen descriptor and its item types, and the tests pin down
 * how each attribute is read, which of two rivals wins and what a bad value turns into. Later
 * tests go on to the loading of assets: which sounds are kept between screens, when listeners hear
 * of a load, and where a file is looked for. Percentages and alignment rest on the stage size set
 * by the fixture.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "framework/app/assets.h"
#include "framework/screendata/screen_data.h"
#include "framework/startup.h"
#include "platform/clips/symbols.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "tests/framework/small_app.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::Key;

class Descriptor : public SmallApp {
protected:
    Descriptor() {
        // Needed before any audio item is made, as the first test below shows.
        installServices();
        AppData::inst().stageSize(512, 384);
    }

    // Writes a whole screen around the content, then loads and processes it in that order. Each
    // call replaces the file of the one before, but the data already returned stays as it was.
    std::shared_ptr<ScreenData> read(std::string_view content, std::string_view attributes = "") {
        write("screen_xml/any.xml", fmt::format("<screen {}>{}</screen>", attributes, content));
        auto data = make<ScreenData>();
        data->synchronousLoadXML("screen_xml/any.xml");
        data->processData();
        return data;
    }

    template <class Item>
    static std::shared_ptr<Item> item(std::string_view xml) {
        return make<Item>(XmlNode::parse(xml, "item"));
    }
};

TEST(FrameworkServices, ASoundOrALoadWithoutThemFailsAloud) {
    // Bare singletons with no services installed: both calls must throw and not carry on with
    // nothing.
    Singletons app;
    EXPECT_THROW(make<AudioData>(XmlNode::parse("<item id='a'>a.mp3</item>", "test")), Error);
    EXPECT_THROW(Assets::fGetSounds(), Error);
}

TEST_F(Descriptor, OnlyTheExactWordTrueSetsAFlag) {
    const auto data = read("", R"(showLoading="true" overlay="True" underlay="1" layout="ftrue")");
    EXPECT_TRUE(data->showLoading);
    EXPECT_FALSE(data->isOverlay || data->isUnderlay || data->showLayoutInfo);
    // A screen that describes no background still gets one, in this colour.
    EXPECT_EQ(data->bg->bgColor, 0xFF0000U);
}

TEST_F(Descriptor, SectionsJoinUpSkipCommentsAndKeepTheLaterOfTwoIds) {
    const auto data = read(R"(
        <audio><!-- counts as a place --><item id="a">old.mp3</item></audio>
        <audio><any id="b" looped="true" loop="false" channels="-1"> b.wav </any><item id="a" loop="true">a.mp3</item></audio>)");
    ASSERT_THAT(data->audio, ElementsAre(Key("a"), Key("b")));
    const AudioData& raw = *data->audio.at("b");
    // Places are counted from 0 across both sections: the comment is 0, the old "a" is 1 and "b"
    // is 2.
    EXPECT_EQ(raw.index, 2);
    EXPECT_EQ(raw.filePath, "b.wav");
    // A channel count of -1 is read as 2.
    EXPECT_EQ(raw.channels, 2);
    EXPECT_FALSE(raw.compressed);
    // Only "a" is carried over, under the later of its two files. "b" stays out because its loop
    // is false, whatever looped says.
    EXPECT_EQ(data->carryOverLoops, (LoopTable{{"a", "a.mp3"}}));
}

TEST_F(Descriptor, PlacesAreWorkedOutAgainstTheStage) {
    // On a stage of 512 by 384, the first case gives 50% of 512 = 256, 25% of 384 = 96 and a width
    // of 128. The second is centred: (512 - 100) / 2 = 206, with w winning over width, and 384 / 2
    // = 192. The third is set against the far edges: 512 - 50 - 10 = 452 and 384 - 20 = 364. In
    // the last, each alignment has a letter meant for the other axis and changes nothing, "3px"
    // counts as 3, and a height given as an attribute is not read, only one given as a child.
    const std::pair<const char*, Rect> cases[]{
        {R"(<a x="50%" y="25%" w="25%"/>)", {256, 96, 128, 0}},
        {R"(<a alignh="c" w="100" width="7" alignv="c"/>)", {206, 192, 100, 0}},
        {R"(<a alignh="r" x="-10" width="50" alignv="b"><height>20</height></a>)", {452, 364, 50, 20}},
        {R"(<a alignh="b" alignv="r" x="3px" height="9"/>)", {3, 0, 0, 0}},
    };
    for (const auto& [xml, expected] : cases) {
        const auto placed = item<AlignableData>(xml);
        EXPECT_EQ((Rect{placed->x, placed->y, placed->width, placed->height}), expected) << xml;
    }
}

TEST_F(Descriptor, WhereTwoAttributesSayTheSameThingTheRightOneWins) {
    // Degrees win over rotation and are turned into radians.
    EXPECT_DOUBLE_EQ(item<AlignableData>(R"(<a degrees="90" rotation="1"/>)")->rotation, std::numbers::pi / 2);
    EXPECT_EQ(item<TxtData>(R"(<a colour="255" color="0xFF0000"/>)")->color, 255U);
    EXPECT_EQ(item<BtnData>(R"(<a triggered="one" callback="two"/>)")->triggered, "one");
    EXPECT_FALSE(item<BgData>(R"(<a tiled="true" fit="true"/>)")->fit);

    const auto region = item<RegionData>(R"(<a callback="one"><events>two</events></a>)");
    EXPECT_EQ(region->events.at("triggered").eventSelector, "two");
    // Both sources are counted although they share the one key, so this can exceed the size of the
    // map.
    EXPECT_EQ(region->numEvents, 2);
}

TEST_F(Descriptor, WhatIsNoNumberIsReadAsEachAttributeHasIt) {
    // A colour must be a number as a whole or it becomes 0, while getInt takes the digits at the
    // front and gives 12. An empty alpha is 0, but an empty volume is NaN, which equals nothing,
    // not even itself, and so has to be asked for with isnan.
    EXPECT_EQ(item<BgData>(R"(<a color="12 apples"/>)")->bgColor, 0U);
    EXPECT_EQ(item<BgData>(R"(<a alpha=""/>)")->alpha, 0);
    EXPECT_TRUE(std::isnan(item<AudioData>(R"(<a volume=""/>)")->volume));
    EXPECT_EQ(item<CustomData>(R"(<a n="12 apples"/>)")->getInt("n"), 12);
}

TEST_F(Descriptor, AnAutomaticLoopOfTheSameFileIsNotLoadedAgain) {
    write("audio/hum.wav", std::string(800, '\1'));
    write("audio/buzz.wav", std::string(800, '\2'));
    const auto sounds = [this](std::string_view secondFile) {
        return read(fmt::format(R"(<audio><item id="same" loop="true" autoplay="true">hum.wav</item>
            <item id="other" loop="true" autoplay="true">{}</item></audio>)",
                                secondFile));
    };
    const auto first = sounds("hum.wav");
    Assets::fLoadAssets(*first);
    runtime.step();
    // A copy of the table, which keeps the first screen's sounds for comparison after the second
    // load.
    const SoundTable before = Assets::fGetSounds();

    const auto second = sounds("buzz.wav");
    Assets::fLoadAssets(*second, {}, &first->carryOverLoops);
    runtime.step();
    // Checked first because two null pointers would also be equal.
    ASSERT_TRUE(before.at("same"));
    EXPECT_EQ(Assets::fGetSounds().at("same"), before.at("same"));
    EXPECT_NE(Assets::fGetSounds().at("other"), before.at("other"));
    // The load prunes the table it is handed: "other" now names a different file and is dropped,
    // and what remains is what was kept.
    EXPECT_THAT(first->carryOverLoops, ElementsAre(Key("same")));
}

TEST_F(Descriptor, TheFirstLoadWaitsForTheVectorLibrary) {
    write("more.xml", R"(<rigs><rig name="FromTheLibrary"/></rigs>)");
    Statics::inst().PATH_VECTOR_LIBRARY = "more.xml";
    std::vector<bool> symbolAtEachReport;
    const auto listener = make<Object>();
    // Notes at each report whether the symbol is already there, so both the number of reports and
    // their timing can be checked.
    Assets::addLoadListener(listener.get(),
                            [&] { symbolAtEachReport.push_back(Symbols::inst().has("FromTheLibrary")); });

    Assets::fLoadAssets(*read(""));
    Assets::fLoadAssets(*read(""));
    EXPECT_TRUE(symbolAtEachReport.empty());
    runtime.step();
    // Two loads asked for before the step end in a single report, and the library is in place by
    // then.
    EXPECT_THAT(symbolAtEachReport, ElementsAre(true));
}

TEST_F(Descriptor, APathThatLeadsOutOfItsFolderIsRefusedByName) {
    // The atlas itself lies within its folder, but the picture it names does not. This is for the
    // second case below, where the error must name the picture's path and not that of the atlas.
    write("gfx/car/a.xml", R"(<TextureAtlas imagePath="../../tobbler_3.json"/>)");
    const auto refused = [](auto read, const char* path) {
        EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::HasSubstr(path))) << path;
    };
    refused([] { item<AtlasData>(R"(<atlas id="a">../../tobbler_3.json</atlas>)"); }, "../../tobbler_3.json");
    refused([] { item<AtlasData>(R"(<atlas id="a">car/a.xml</atlas>)"); }, "../../tobbler_3.json");
    refused([] { item<AudioData>(R"(<item id="a">../tobbler_3.json</item>)"); }, "../tobbler_3.json");
    refused([] { item<SkeletalAnimData>(R"(<asset texture="/a.png"/>)"); }, "/a.png");

    // A font differs from the others: it does not throw, but logs the path once and stays empty.
    const platform::log::Capture logged;
    const auto font = item<FontData>(R"(<font id="f">../../tobbler_3.json</font>)");
    EXPECT_TRUE(font->gfx.empty() && !font->xml);
    EXPECT_TRUE(logged.count("../../tobbler_3.json") == 1);
}

TEST_F(Descriptor, AFileIsTakenFromStorageThenTheExpansionPackThenTheApplication) {
    const platform::ScratchFolder pack;
    writeFile(pack / "assets/a.txt", "packed");
    // Sources are added from the weakest to the strongest, so each answer shows the new one
    // overruling those before it.
    EXPECT_EQ(Assets::getFile("a.txt"), shippedAsset("a.txt"));
    Statics::inst().PATH_EXPANSION_PACK = pack.path();
    EXPECT_EQ(readText(Assets::getFile("a.txt")), "packed");
    write("a.txt", "stored");
    // getRootFile takes the path with its assets folder and getFile without, and both look in the
    // same places.
    EXPECT_EQ(readText(Assets::getRootFile("assets/a.txt")), "stored");
}

}  // namespace
}  // namespace tests
