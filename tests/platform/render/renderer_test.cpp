/*
 * Checks the pixels that reach the screen: blending, tints, masks, slices, trimmed regions,
 * bitmaps, scaling and the bars around the stage. Most tests build a small scene from blocks of
 * plain colour and read single pixels well inside each block, so that a wrong result points to one
 * rule. Others count draw calls to see which drawings share one, or lose the context to see where
 * pixels come back from. Changes to the scene are followed by a draw or a pixel read, and
 * redrawWhole() comes first where a count or picture must cover the full scene.
 */
#include "platform/render/renderer.h"

#include <numbers>

#include "platform/core/error.h"
#include "platform/display/bitmap.h"
#include "platform/display/sliced_image.h"
#include "platform/display/texture_atlas.h"
#include "platform/storage/xml.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;

class Rendering : public Headless {
protected:
    Rendering() : Headless({160, 120}) {}

    /// What is shown at some points of one row.
    std::vector<uint32_t> row(int y, std::initializer_list<int> columns) {
        std::vector<uint32_t> colors;
        for (const int x : columns) colors.push_back(pixel(x, y));
        return colors;
    }
    static auto are(auto... colors) { return testing::ElementsAre(isColor(colors)...); }
};

TEST_F(Rendering, BlendsPremultipliedPicturesAndInheritedAlphaInOrder) {
    stage.setColor(0x0000FF);
    stage.add<Image>(Texture(blocks({{0x80800000, CLEAR, RED}}, 10)));
    const auto faded = clipLayer().add<Container>();
    faded->setAlpha(0.5);
    faded->setX(20);
    faded->add<Quad>(20, 10, 0x00FF00)->setAlpha(0.5);
    // Premultiplied half red leaves 0x7F of the blue beneath it. The quad's alpha is 0.5 * 0.5 =
    // 0.25, so over the red block it gives 0x40 green and leaves 0xBF red, and past that block, at
    // 35, it leaves 0xBF of the stage's blue instead.
    EXPECT_THAT(row(5, {5, 15, 25, 35}), are(0xFF80007F, BLUE, 0xFFBF4000, 0xFF0040BF));
}

TEST_F(Rendering, ATintMultipliesAndAFlatColourKeepsOnlyTheAlpha) {
    const auto holder = stage.add<Container>();
    holder->add<Image>(Texture(blocks({{PAPER, 0x80008000, CLEAR}}, 10)))->setColor(0xFF8000);
    // The tint multiplies colour channels: green 0x80 times 0x80/0xFF is 0x40, and the clear block
    // stays clear. The flat colour set on the holder then reaches the image inside it and replaces
    // its tint, leaving the half-clear block half blue.
    EXPECT_THAT(row(5, {5, 15, 25}), are(0xFFFF8000, 0xFF004000, INK));
    holder->setFlatColor(0x0000FF);
    EXPECT_THAT(row(5, {5, 15, 25}), are(BLUE, 0xFF000080, INK));
}

TEST_F(Rendering, MasksOfAnyShapeNestAndLeaveLaterDrawingAlone) {
    const auto addMask = [](Container& parent, Node& masked, const Picture& shape) {
        masked.setMask(parent.add<Image>(Texture(shape)).get());
    };
    const auto outer = stage.add<Container>();
    // The outer mask is open from 0 to 30 and from 40 to 50. The inner masks open red at 0 and 30
    // and green at 10, but red at 35 stays hidden, because a nested mask can only narrow the one
    // around it.
    addMask(stage, *outer, blocks({{PAPER, PAPER, PAPER, CLEAR, PAPER}}, 10));
    outer->add<Quad>(60, 10, 0x0000FF);
    addMask(*outer, *outer->add<Quad>(60, 10, 0xFF0000), blocks({{PAPER, CLEAR, CLEAR, PAPER}}, 10));
    addMask(*outer, *outer->add<Quad>(60, 10, 0x00FF00), blocks({{CLEAR, PAPER}}, 10));
    const auto window = stage.add<Quad>(10, 10);
    window->setX(60);
    // Drawn after the nested masks and held by its own window alone: it shows from 60 up to, but
    // not including, 70, where the outer mask would have hidden it.
    stage.add<Quad>(100, 10, 0xFF0000)->setMask(window.get());
    EXPECT_THAT(row(5, {5, 15, 25, 35, 45, 55, 60, 69, 70}), are(RED, GREEN, BLUE, INK, BLUE, INK, RED, RED, INK));
}

TEST_F(Rendering, SlicesStretchOnlyTheMiddle) {
    // At scale 2 the 60-pixel texture measures 30 units, so each of its nine blocks is 10 units a
    // side and the stretchable middle is exactly the centre block.
    const Texture frame(blocks({{RED, GREEN, BLUE}, {GREEN, PAPER, GREEN}, {BLUE, GREEN, RED}}, 20), 2);
    const auto panel = stage.add<SlicedImage>(frame, Rect{10, 10, 10, 10});
    panel->setWidth(100);
    panel->setHeight(60);
    EXPECT_THAT(row(7, {7, 14, 86, 92, 101}), are(RED, GREEN, GREEN, BLUE, INK));
    EXPECT_THAT(row(45, {7, 14, 92}), are(GREEN, PAPER, GREEN));
    EXPECT_THAT(row(52, {7, 50, 92}), are(BLUE, GREEN, RED));
    // Narrower than its two 10-unit borders together, the panel has no room for a middle: the
    // borders shrink to 5 units each, red up to 5 and blue up to 10.
    panel->setWidth(10);
    EXPECT_THAT(row(7, {2, 7, 12}), are(RED, BLUE, INK));
}

TEST_F(Rendering, ATrimmedRegionKeepsItsMarginAtAnyScale) {
    XmlNode xml("TextureAtlas");
    // The region is the green block, set 40 pixels into a frame of 100 by 20. At scale 2 that
    // makes an image of 50 by 10 units with green from 20 to 30 and empty margins on both sides.
    describeRegion(xml, "dot", {20, 0, 20, 20}, {-40, 0, 100, 20});
    const TextureAtlas atlas(Texture(blocks({{RED, GREEN, BLUE}}, 20), 2), xml);
    const auto image = stage.add<Image>(atlas.getTexture("dot"));
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 50, 10}));
    EXPECT_THAT(row(5, {19, 20, 29, 30}), are(INK, GREEN, GREEN, INK));
}

TEST_F(Rendering, ABitmapGathersDrawingsThroughAMatrixAndShowsThemAtOnce) {
    Bitmap bitmap(40, 20);
    stage.add<Image>(bitmap.texture());
    const auto stamp = make<Image>(Texture(blocks({{RED, BLUE}, {GREEN, CLEAR}}, 10)));
    // A position far outside the bitmap shows that draw() ignores the object's own placement and
    // goes by the matrix alone.
    stamp->setPosition(500, 500);
    bitmap.draw(*stamp);
    EXPECT_THAT(row(5, {5, 15, 25}), are(RED, BLUE, INK));
    // A quarter turn followed by a move of 40 sends x, y to 40 - y, x. The stamp's red block lands
    // at 30, 0, blue below it and green to its left, beside the first stamp, which stays.
    bitmap.draw(*stamp, Matrix::placement({40, 0}, 1, 1, toRadians(90)));
    EXPECT_EQ(bitmap.picture(), blocks({{RED, BLUE, GREEN, RED}, {GREEN, CLEAR, CLEAR, BLUE}}, 10));
}

TEST_F(Rendering, FineStripesAverageOutAtAQuarterOfTheirSize) {
    Picture stripes = Picture::blank(120, 120);
    for (int x = 0; x < stripes.width; x += 4) {
        for (int y = 0; y < stripes.height; ++y) stripes.paste(blocks({{PAPER}}), x, y);
    }
    stage.add<Image>(Texture(stripes))->setScale(0.25);
    // Each shown pixel stands for four columns, one of them white, so the average is 0xFF / 4,
    // about 0x40. Reading just one spot of the picture per pixel would give white or black stripes
    // instead.
    EXPECT_THAT(row(10, {10, 11}), are(0xFF404040, 0xFF404040));
}

TEST_F(Rendering, OneSheetTakesOneCallAndWhatCannotBeSeenTakesNone) {
    const Texture shared(blocks({{RED}}, 4));
    for (int i = 0; i < 30; ++i) {
        stage.add<Image>(shared)->setColor(i);
        stage.add<Quad>(4, 4)->setVisible(false);
        // These span -5 to -1, outside the display, and each has a sheet of its own, so drawing
        // even one of them would add a call. The visible images differ in tint, which must not
        // split their shared call.
        stage.add<Image>(Texture(blocks({{BLUE}}, 4)))->setX(-5);
    }
    runtime.draw();
    EXPECT_EQ(Renderer::inst().drawCalls(), 1);
}

TEST_F(Rendering, APictureAsItIsLooksTheSameInACallWithTintedAndTurnedOnesOfItsSheet) {
    // Many shades, some of them see-through, drawn between pixels and at an odd size, so that every pixel is filtered:
    // alone, each with the shader for what it is, and together, in one call with the shader for all.
    Picture shades = Picture::blank(16, 16);
    for (size_t each = 0; each < shades.rgba.size(); each += 4) {
        const auto alpha = static_cast<uint8_t>(each % 3 == 0 ? 0xFF : each * 7);
        // Colours are premultiplied, so no channel may exceed its alpha; the remainder by alpha +
        // 1 keeps each within 0 to alpha, and gives 0 where alpha is 0.
        for (size_t channel = 0; channel < 3; ++channel)
            shades.rgba[each + channel] = static_cast<uint8_t>((each * (channel + 3) * 13) % (alpha + 1u));
        shades.rgba[each + 3] = alpha;
    }
    const Texture sheet(std::move(shades));
    stage.setColor(0x204060);
    const auto asItIs = stage.add<Image>(sheet);
    asItIs->setPosition(3.3, 2.7);
    asItIs->setScale(3.37);
    runtime.draw();
    EXPECT_EQ(Renderer::inst().drawCalls(), 1);
    const Picture alone = runtime.screenshot();

    const auto tinted = stage.add<Image>(sheet);
    tinted->setPosition(120.5, 90.25);
    tinted->setColor(0x808080);
    const auto turned = stage.add<Image>(sheet);
    turned->setPosition(140.5, 10.5);
    turned->setRotation(0.5);
    Renderer::inst().redrawWhole();
    runtime.draw();
    EXPECT_EQ(Renderer::inst().drawCalls(), 1);
    const Picture together = runtime.screenshot();
    // With the other two gone, the turned image is drawn alone, to be compared with how it looked
    // in the shared call.
    asItIs->dispose();
    tinted->dispose();
    Renderer::inst().redrawWhole();
    runtime.draw();
    const Picture turnedAlone = runtime.screenshot();
    const auto differing = [&](const Picture& one, const Picture& other, int left, int right) {
        int count = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = left; x < right; ++x) count += one.argb(x, y) != other.argb(x, y);
        }
        return count;
    };
    // The compared columns keep the images apart: the untouched one lies within 0 to 60 and the
    // turned one within 100 to 160. The tinted one starts at row 90, below the 60 rows compared.
    EXPECT_EQ(differing(alone, together, 0, 60), 0);
    EXPECT_EQ(differing(turnedAlone, together, 100, 160), 0);
}

TEST_F(Rendering, APictureJoinsAnEarlierCallOfItsSheetUnlessWhatCameBetweenOverlapsIt) {
    Renderer::inst().setWay(Renderer::Way::Whole);  // each drawing whole, where it is
    const Texture red(blocks({{RED}}, 20));
    const Texture blue(blocks({{0x800000FF}}, 20));
    stage.add<Image>(red);
    stage.add<Image>(blue)->setPosition(60, 0);
    // Nothing lies between it and the first red image that it overlaps, so it can join that
    // image's call without changing the look: two calls for three pictures.
    const auto beyond = stage.add<Image>(red);
    beyond->setPosition(100, 0);
    runtime.draw();
    EXPECT_EQ(Renderer::inst().drawCalls(), 2);

    // Over the blue one now, and drawn after it.
    beyond->setPosition(70, 10);
    Renderer::inst().redrawWhole();
    runtime.draw();
    EXPECT_EQ(Renderer::inst().drawCalls(), 3);
    EXPECT_THAT(row(15, {10, 75}), are(RED, RED));
}

TEST_F(Rendering, PicturesComeBackAfterALostContextAndLeaveWithTheirLastImage) {
    runtime.draw();
    // Counted after a first frame, so that sheets made by then are part of the baseline and only
    // the image's own sheet can change it.
    const int before = Sheet::liveCount();
    stage.add<Image>(Texture(blocks({{RED, GREEN}}, 10)));
    runtime.draw();
    runtime.loseContext();
    EXPECT_THAT(row(5, {5, 15}), are(RED, GREEN));
    stage.removeChildren(true);
    EXPECT_EQ(Sheet::liveCount(), before);
}

TEST_F(Rendering, ADecodedPictureLeavesMemoryOnceDrawnAndIsFetchedAgainAfterALostContext) {
    const Picture pixels = blocks({{RED, GREEN}}, 10);
    int fetched = 0;
    const auto sheet = std::make_shared<Sheet>(pixels, [&] {
        ++fetched;
        return pixels;
    });
    stage.add<Image>(Texture(sheet));
    runtime.draw();
    // Once uploaded, the pixels are held by the GPU alone, so after a lost context the function
    // given to the sheet is the only way to get them back. It runs once, and the fetched pixels
    // are let go again after the new upload.
    EXPECT_FALSE(sheet->holdsPixels());
    runtime.loseContext();
    EXPECT_THAT(row(5, {5, 15}), are(RED, GREEN));
    EXPECT_EQ(fetched, 1);
    EXPECT_FALSE(sheet->holdsPixels());
}

TEST_F(Rendering, APictureWithLessDetailCoversItsWholeSizeBeforeAndAfterALostContext) {
    const Picture made = blocks({{RED, GREEN}, {BLUE, PAPER}}, 20);
    // The sheet keeps half the detail of a 40 by 40 picture but still measures 40 by 40 to its
    // texture. At scale 2 it covers 20 units, from 10 to 30, with blocks of 10 units.
    const auto sheet = decodedSheet(
        made, [&] { return made; }, 0.5);
    stage.add<Image>(Texture(sheet, 2))->setPosition(10, 10);
    // The second round reads the same points after the context was lost, when the picture has been
    // fetched in full and reduced again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(row(12, {8, 12, 18, 22, 28, 32}), are(INK, RED, RED, GREEN, GREEN, INK));
        EXPECT_THAT(row(18, {12, 28}), are(RED, GREEN));
        EXPECT_THAT(row(22, {12, 28}), are(BLUE, PAPER));
        runtime.loseContext();
    }
}

TEST_F(Rendering, APictureThatCannotBeFetchedAgainShowsBlankAndSaysWhy) {
    const auto gone =
        std::make_shared<Sheet>(blocks({{RED}}, 10), []() -> Picture { throw Error("the disc is gone"); });
    // Fetching succeeds here but gives 20 by 20 pixels for a sheet of 10 by 10, which is refused
    // just like a fetch that throws.
    const auto resized = std::make_shared<Sheet>(blocks({{RED}}, 10), [] { return blocks({{RED}}, 20); });
    const auto lessDetail = decodedSheet(
        blocks({{RED}}, 20), [] { return blocks({{RED}}, 40); }, 0.5);
    stage.add<Image>(Texture(gone));
    stage.add<Image>(Texture(resized))->setX(10);
    stage.add<Image>(Texture(lessDetail, 2))->setX(20);
    runtime.draw();
    runtime.loseContext();
    EXPECT_THAT(row(5, {5, 15, 25}), are(INK, INK, INK));
    EXPECT_EQ(logged.errors().size(), 3);
    EXPECT_TRUE(logged.contains("the disc is gone"));
    // For the sheet with less detail, the sizes compared and logged are those of the full picture,
    // not of the halved one.
    EXPECT_TRUE(logged.contains("40 by 40 pixels now, not 20 by 20"));
}

TEST(BitmapDrawing, FailsAloudWhereNoRuntimeHasProvidedTheRenderer) {
    Singletons app;
    Bitmap bitmap(4, 4);
    const auto stamp = make<Quad>(2, 2, 0xFF0000);
    EXPECT_THROW(bitmap.draw(*stamp), Error);
    EXPECT_EQ(bitmap.picture(), Picture::blank(4, 4));  // still the blank pixels, which need no renderer
}

TEST_F(Rendering, ABitmapKeepsWhatWasReadBackThroughALostContext) {
    Bitmap bitmap(20, 10);
    stage.add<Image>(bitmap.texture());
    bitmap.draw(*make<Quad>(10, 10, 0xFF0000));
    // Reading the bitmap back before the context is lost is what gives it pixels in memory to be
    // restored from.
    EXPECT_EQ(bitmap.picture(), blocks({{RED, CLEAR}}, 10));
    runtime.loseContext();
    EXPECT_THAT(row(5, {5, 15}), are(RED, INK));
    // A second loss shows that restoring the bitmap once does not use up the pixels kept for it.
    runtime.loseContext();
    EXPECT_THAT(row(5, {5, 15}), are(RED, INK));
}

TEST_F(Rendering, AStoppedStageKeepsItsLastPictureBeneathLiveClips) {
    stage.add<Quad>(20, 10, 0xFF0000);
    runtime.draw();
    stage.stop();
    // The children go after the stage has stopped, so the red at 15 can come only from the kept
    // picture. The clip layer is still drawn live over it, and once the stage starts again its
    // emptiness shows.
    stage.removeChildren(true);
    clipLayer().add<Quad>(10, 10, 0x00FF00);
    EXPECT_THAT(row(5, {5, 15}), are(GREEN, RED));
    EXPECT_THAT(row(115, {15}), are(INK));
    stage.start();
    EXPECT_THAT(row(5, {5, 15}), are(GREEN, INK));
}

TEST_F(Rendering, AStoppedStageKeepsItsPictureInPlaceBetweenBars) {
    // The stage's picture is kept at the stage's own shape, shorter than the display's: drawn into a target of another
    // height, it has to be read from where it lies all the same.
    runtime.resize({160, 200});
    // The stage is 120 high in a display of 200, which leaves bars of 40 above and below. Red then
    // covers rows 40 to 80, green 80 to 120 and blue 120 to 160, and row 165 lies in the lower
    // bar.
    stage.add<Image>(Texture(blocks({{RED}, {GREEN}, {BLUE}}, 40)));
    const auto down = [&] { return std::vector{pixel(5, 45), pixel(5, 85), pixel(5, 125), pixel(5, 165)}; };
    EXPECT_THAT(down(), are(RED, GREEN, BLUE, INK));
    stage.stop();
    EXPECT_THAT(down(), are(RED, GREEN, BLUE, INK));
}

TEST_F(Rendering, BarsFillWhatTheStageDoesNotAndNothingSpillsIntoThem) {
    for (Container* layer : {static_cast<Container*>(&stage), &clipLayer()})
        layer->add<Quad>(900, 900)->setPosition(-99, -99);
    // The stage keeps its 160 by 120 in the middle, so here it spans columns 120 to 280, and in
    // the tall display below rows 140 to 260. Quads that reach far past it on all sides must stop
    // at those edges.
    runtime.resize({400, 120});
    EXPECT_THAT(row(60, {118, 121, 278, 281}), are(INK, PAPER, PAPER, INK));
    runtime.resize({160, 400});
    EXPECT_THAT((std::vector{pixel(0, 139), pixel(0, 140), pixel(159, 259), pixel(159, 260)}),
                are(INK, PAPER, PAPER, INK));
}

/// A display of odd size, one pixel to a unit.
class RenderingFarOut : public Headless {
protected:
    RenderingFarOut() : Headless({683, 384}) {}
};

TEST_F(RenderingFarOut, ATurnedDrawingThatReachesOutOfTheDisplayCoversEveryPixelWithin) {
    // A driver may cut a triangle that reaches out of what it draws into into smaller ones, and leave a pixel
    // uncovered on an edge that it adds: one such edge would run through the centre of the pixel at 425, 207.
    constexpr double FIVE_DEGREES = std::numbers::pi / 36;
    const auto turned = stage.add<Quad>(512, 512);
    turned->setRotation(FIVE_DEGREES);
    turned->setPosition(177.528773, -64.3235019);
    const Matrix inside = turned->matrix().inverted();
    for (const Renderer::Way way : {Renderer::Way::Once, Renderer::Way::Plainly}) {
        Renderer::inst().setWay(way);
        Renderer::inst().redrawWhole();
        const Picture shown = runtime.screenshot();
        int uncovered = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                // Each pixel's centre is taken back into the quad's own coordinates to tell
                // whether it lies inside. The rectangle leaves out one unit along each edge, where
                // rounding may rightly decide either way.
                const Point at = inside.apply(Point{x + 0.5, y + 0.5});
                if (Rect{1, 1, 510, 510}.contains(at) && shown.argb(x, y) != PAPER) ++uncovered;
            }
        }
        EXPECT_EQ(uncovered, 0) << static_cast<int>(way);
        EXPECT_THAT(shown.argb(425, 207), isColor(PAPER));
    }
}

TEST_F(RenderingFarOut, DrawnOnceATurnedDrawingBlendsEachPixelOnce) {
    // A driver may cover a pixel twice whose centre lies a hair from the diagonal between a rectangle's two
    // triangles: one such diagonal would run by the centre of the pixel at 349, 185.
    const auto faded = stage.add<Quad>(672, 248, PAPER);
    faded->setAlpha(0.5);
    // The scale and the angle are worked out from the two numbers of one matrix column: its length
    // is about 0.25 and its direction about -0.05 radians.
    faded->setScale(std::hypot(0.24966953676605386, -0.012849996537901776));
    faded->setRotation(std::atan2(-0.012849996537901776, 0.24966953676605386));
    faded->setPosition(213.72315767860186, 180.41767542269906);
    const Matrix inside = faded->matrix().inverted();
    Renderer::inst().setWay(Renderer::Way::Once);
    const Picture shown = runtime.screenshot();
    // A pixel well inside the quad and off the diagonal gives the colour of a single blend; a
    // pixel blended twice, or not at all, would differ from it.
    const uint32_t half = shown.argb(349, 180);
    int others = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const Point at = inside.apply(Point{x + 0.5, y + 0.5});
            // At a scale of a quarter, the margin of 4 units is about one pixel on the display,
            // which keeps edge pixels out of the count.
            if (Rect{4, 4, 664, 240}.contains(at) && shown.argb(x, y) != half) ++others;
        }
    }
    EXPECT_EQ(others, 0);
    EXPECT_THAT(shown.argb(349, 185), isColor(half));
}

}  // namespace

}  // namespace tests
