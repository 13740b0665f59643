/*
 * Checks atlases made while the game runs, both those stored as a picture with its XML and those
 * drawn from a clip. Stored pairs go through the generator into the storage folder, where a screen
 * loaded later picks them up, so a test must store a pair before it enters the screen that names
 * it. Clips are defined as symbols before launch, and their frames are judged by their regions and
 * by the pixels on the display.
 */
#include "framework/spritesheet/atlas_generator.h"
#include "platform/clips/symbols.h"
#include "platform/core/error.h"
#include "platform/rig/rig.h"
#include "tests/framework/small_app.h"
#include "tests/support/full_disk.h"

namespace tests {
namespace {

using namespace testing;

class Spritesheets : public SmallApp {
protected:
    // At this size the display factor is 2: stored files carry "@2x", and a stage point covers two
    // pixels each way.
    Spritesheets() : SmallApp({1024, 768}) {}
    const Path cars = storage.path() / "assets/gfx/car";
};

TEST_F(Spritesheets, AStoredPictureIsLoadedInPlaceOfTheShippedOne) {
    addScreen("first");
    addScreen("garage", R"(<textures><atlas id="car1">car/car1.xml</atlas></textures>)");
    launch();
    AtlasGenerator::generateAtlas(filled(10, 10, RED), "car/", "car1");
    // The second call replaces the red picture. The path returned has no factor marker, although
    // the file on disk has one.
    EXPECT_EQ(AtlasGenerator::generateAtlas(filled(300, 130, BLUE), "car/", "car1"), "car/car1.xml");
    EXPECT_TRUE(isFile(cars / "car1@2x.png"));

    goTo("garage");
    const Texture car = current().atlases().at("car1")->getTexture("car1");
    // 300 pixels at factor 2 make 150 points.
    EXPECT_EQ(car.width(), 150);
    EXPECT_EQ(car.sheet()->picture(), filled(300, 130, BLUE));
}

TEST_F(Spritesheets, AFailedWriteIsReportedAndLeavesNoHalfOfThePair) {
    {
        const FullDisk full;
        EXPECT_FALSE(AtlasGenerator::generateAtlas(filled(10, 10, RED), "car/", "car1", 1));
    }
    EXPECT_TRUE(logged.contains("generateAtlas"));
    // The iterator throws if the folder is missing, so the folder must exist and be empty.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cars), {}), 0);
}

TEST_F(Spritesheets, AStoredPairReadsBackAsWrittenAndIsSetAsideUnderANameThatIsFree) {
    const Picture picture = filled(300, 130, BLUE);
    for (const bool powerOfTwo : {false, true}) {
        AtlasGenerator::FORCE_POWER_OF_2 = powerOfTwo;
        AtlasGenerator::generateAtlas(picture, "car/", "car1", 2);
        // The flag is static and would otherwise carry over into later tests. Reading back works
        // without it.
        AtlasGenerator::FORCE_POWER_OF_2 = false;
        EXPECT_EQ(AtlasGenerator::readStoredAtlas("car/", "car1", 2), picture) << powerOfTwo;
        // The files set aside in the first round still hold "damaged-1", so the second round gets
        // "damaged-2".
        EXPECT_THAT(AtlasGenerator::setAtlasAside("car/", "car1", 2),
                    ElementsAre(cars / fmt::format("car1@2x.xml.damaged-{}", 1 + powerOfTwo),
                                cars / fmt::format("car1@2x.png.damaged-{}", 1 + powerOfTwo)));
        EXPECT_FALSE(AtlasGenerator::isStored("car/", "car1", 2));
        EXPECT_THAT([] { AtlasGenerator::readStoredAtlas("car/", "car1", 2); },
                    ThrowsMessage<Error>(HasSubstr("car1@2x.xml is missing")));
    }
}

TEST_F(Spritesheets, AClipBecomesAnAtlasWhoseLikeFramesSharePixels) {
    const auto block = [](int frame, Rect box, Color color) {
        return RigPart{
            .kind = RigPart::Kind::Rect, .firstFrame = frame, .lastFrame = frame, .box = box, .color = color};
    };
    Symbols::inst().define({.name = "Blocks",
                            .parts = {block(1, {0, 0, 30, 30}, 0x0000FF), block(2, {-10, -10, 20, 20}, 0x00FF00),
                                      block(3, {20, 20, 30, 30}, 0x0000FF)},
                            .movements = {{.frames = 4}}});
    addScreen("first", R"(<textures><atlas id="block" clip="true">Blocks</atlas></textures><display>
        <asset type="image" atlas="block" texture_id="block0002"/><asset type="image" atlas="block" texture_id="block0003" x="100"/></display>)");
    launch();

    const auto frames = current().atlases().at("block")->getTextures("block");
    ASSERT_EQ(frames.size(), 4U) << "the empty frame too";
    // Frames 1 and 3 are the same blue square at different places, so they share one region and
    // differ only in offset.
    EXPECT_EQ(frames[0].region(), frames[2].region());
    // Every frame is as wide as all the parts together, from -10 to 50.
    EXPECT_EQ(frames[1].width(), 60);
    EXPECT_EQ(pixel(2 * 5, 2 * 5), GREEN);
    // The third frame's square starts 20 + 10 = 30 points into its image, so at x = 100 it covers
    // 130 to 160 across and 30 to 60 down.
    EXPECT_EQ(pixel(2 * 125, 2 * 25), RED) << "the background";
    EXPECT_EQ(pixel(2 * 155, 2 * 55), BLUE);
}

}  // namespace
}  // namespace tests
