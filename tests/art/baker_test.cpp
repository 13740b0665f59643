/*
 * Small art projects are written to a scratch folder, baked by the real bakery, and judged by the
 * pixels, files or errors that come out. The fixture draws one set of shapes, and each test names
 * them in an art source of its own. What is baked goes to the assets folder, from which the tests
 * load it back through the same classes a game would use. A test may bake several times, and the
 * cache folder carries over from one bake to the next within it.
 */
#include "platform/clips/symbols.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "platform/skeleton/armature_factory.h"
#include "platform/storage/png.h"
#include "platform/storage/xml.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"
#include "tools/bake/bakery.h"

namespace tests {
namespace {

using namespace platform;
using namespace testing;

/// Bakes a small project and shows what comes of it.
class Baker : public Headless {
protected:
    Baker() {
        // The bake below writes to assets in this same folder, so shippedAsset finds the fresh
        // output and not the real one.
        Directories::inst().application = storage.path();
        drawShapes("#00ff00");
    }

    // The dot's box is 30 by 20 but its ink covers only x 10 to 20 and y 5 to 15, so lost margins
    // would show. Its group is moved by 99 to prove that the place on the drawing sheet does not
    // count.
    void drawShapes(std::string_view tileColor) {
        writeFile(storage / "art/shapes.svg", fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" fill="#ff0000">
            <g transform="translate(99 99)"><g id="dot" data-box="0 0 30 20"><rect x="10" y="5" width="10" height="10"/></g></g>
            <rect id="tile" width="16" height="16" fill="{}"/>
            <use id="blue" href="#dot" data-recolor="#ff0000:#0000ff"/></svg>)svg",
                                                          tileColor));
    }

    /// Answers how many jobs had to run.
    int bake(std::string_view art) {
        // Each call overwrites the one art source, so a later bake in the same test replaces the
        // project and does not add to it.
        writeFile(storage / "art/test.art", art);
        bake::Catalogue catalogue(storage.path());
        return bake::runJobs(bake::pictureJobs(catalogue, ""), storage / "cache", storage / "assets");
    }
};

TEST_F(Baker, AnAtlasLooksTheSameAtEveryFactorAndItsTilesHaveNoSeams) {
    bake("atlas a\n  region dot shapes.svg#dot\n  region tile shapes.svg#tile tile\n  region blue shapes.svg#blue");
    for (const auto& [factor, stem] : {std::pair{1, "gfx/a"}, {2, "gfx/a@2x"}, {4, "gfx/a@4x"}}) {
        SCOPED_TRACE(stem);
        const std::string file = shippedAsset(stem);
        // The factor tells the texture how many pixels make a unit, which is why the bounds below
        // are 30 by 20 for all three pictures.
        const TextureAtlas atlas(Texture(decodePng(readFile(file + ".png"), ""), factor),
                                 XmlNode::parse(readText(file + ".xml"), ""));
        stage.removeChildren();
        EXPECT_EQ(stage.add<Image>(atlas.getTexture("dot"))->bounds(), (Rect{0, 0, 30, 20}));
        stage.add<Image>(atlas.getTexture("blue"))->setX(100);
        // Two tiles 16 wide meet at 16.3, in the middle of a pixel. If their edges faded out, the
        // background would show through at pixel 16.
        for (const double x : {0.3, 16.3}) stage.add<Image>(atlas.getTexture("tile"))->setPosition(x, 50);

        // The dot's ink starts at 10, so 8 falls in the empty margin and 11 on the ink. The
        // recoloured dot stands at 100, which puts its ink from 110 to 120.
        EXPECT_THAT(pixel(8, 10), isColor(INK));
        EXPECT_THAT(pixel(11, 10), isColor(RED));
        EXPECT_THAT(pixel(115, 7), Not(isColor(RED)));
        for (const int x : {15, 16}) EXPECT_THAT(pixel(x, 50), isColor(GREEN));
    }
}

// The arm slides from y 0 to 100, and the expression 20*5 gives the rig that same 100. The hand
// hangs at x 40 and its ink starts 10 further on, so it covers 50 to 60 and, after the slide, y
// 105 to 115. The last probe, at 8,8, looks where the arm began and must find nothing left there.
// The movement counts its frames from 0 and the symbol from 1, so frame 10 of one is frame 11 of
// the other.
TEST_F(Baker, OneTemplateMakesARigAndASymbolThatMoveAlike) {
    bake(R"(
template figure
  part arm shapes.svg#tile
    part hand shapes.svg#dot at=40,0 recolor=#ff0000:#0000ff
skeletons toys
  armature toy
    use figure
    movement slide 10
      arm y 0:0 10:{20*5}
symbol Toy frames=11
  part all logical
    use figure
  arm y 1:0 11:100)");
    const auto expectSlid = [this] {
        EXPECT_THAT(pixel(8, 108), isColor(GREEN));
        EXPECT_THAT(pixel(55, 110), isColor(BLUE));
        EXPECT_THAT(pixel(8, 8), isColor(INK));
    };
    const auto factory = make<ArmatureFactory>();
    factory->parsePicture(readFile(shippedAsset("animation/toys.png")), "toys.png");
    runtime.step();
    const auto toy = factory->buildArmature("toy");
    stage.addChild(toy->display());
    toy->gotoAndPlay("slide");
    toy->advanceTime(1);
    expectSlid();

    toy->dispose();
    const auto clip = clipLayer().addChild(makeSymbol("Toy"));
    // Symbols are baked at ART_UNITS to the logical unit. Scaling back lets the same three probes
    // serve both rig and clip.
    clip->setScale(1 / bake::ART_UNITS);
    clip->gotoAndStop(11);
    expectSlid();
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    const std::string dots = "atlas dots\n  region dot shapes.svg#dot\n";
    const std::string both = dots + "atlas tiles\n  region tile shapes.svg#tile\n";
    EXPECT_EQ(bake(both), 2);
    EXPECT_EQ(bake(both), 0);
    const Bytes green = readFile(shippedAsset("gfx/tiles.png"));
    drawShapes("#ffff00");
    // Both atlases draw on shapes.svg, yet only the tile's colour has changed, so the atlas of
    // dots need not run again.
    EXPECT_EQ(bake(both), 1);
    EXPECT_NE(readFile(shippedAsset("gfx/tiles.png")), green);

    drawShapes("#00ff00");
    // Without the cache everything is made afresh, and the bytes must still match those of the
    // first bake.
    std::filesystem::remove_all(storage / "cache");
    bake(both);
    EXPECT_EQ(readFile(shippedAsset("gfx/tiles.png")), green);
    bake(dots);
    EXPECT_FALSE(isFile(shippedAsset("gfx/tiles.png")));
}

TEST_F(Baker, ABadSourceStopsItWithThePlaceAndTheReason) {
    writeFile(storage / "art/broken.svg", "<svg><g></svg>");
    writeFile(storage / "art/endless.svg", "<svg><g id='a'><use href='#a'/></g></svg>");
    const std::pair<const char*, const char*> mistakes[] = {{"atlas a\n  region r shapes.svg#nothing", "nothing"},
                                                            {"atlas a\n  region r gone.svg", "gone.svg"},
                                                            {"atlas a\n  region r broken.svg", "broken.svg"},
                                                            {"atlas a\n  region r endless.svg#a", "endless.svg"},
                                                            {"atlas a\n  region r shapes.svg#dot zom=2", "zom"},
                                                            {"atlas a\n  region r shapes.svg#tile zoom=64", "fit"},
                                                            {"atlas a\natlas a", "already"},
                                                            {"symbol A\n  leg x 1:0", "leg"},
                                                            {"symbol A\n  part _ symbol=A", "itself"},
                                                            {"symbol A\n  part _ symbol=B", "'B'"},
                                                            {"template t\n  use t\nuse t", "itself"}};
    // Each message must hold the art source's own path as well as the detail, even where the fault
    // lies in an SVG it refers to.
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { bake(mistake.first); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("art/test.art:"), HasSubstr(mistake.second))))
            << mistake.first;
    }
}

}  // namespace

}  // namespace tests
