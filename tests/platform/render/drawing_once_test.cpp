#include <gmock/gmock.h>

#include <numbers>

#include "platform/display/image.h"
#include "platform/display/ink_map.h"
#include "platform/render/occlusion.h"
#include "platform/render/renderer.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;

constexpr Size DISPLAY{160, 120};
const Rect WHOLE{0, 0, static_cast<double>(DISPLAY.width), static_cast<double>(DISPLAY.height)};

/// What the record's drawings still draw when the whole display is drawn.
Occlusion wholeFrame(const FrameRecord& record, const GpuCosts& costs = GpuCosts::here()) {
    static const PixelRect wholePixels = PixelRect::of(DISPLAY);
    return Occlusion(record.drawings(), DISPLAY, std::span(&wholePixels, 1), costs);
}

TEST(InkMap, AnswersForEveryCellThatARectangleMeetsAndGoesOnAsItsEdgeBeyondIt) {
    // Opaque on the left half, clear on the right, but for one faint pixel.
    constexpr int CELL = InkMap::CELL;
    constexpr double C = CELL;
    Picture picture = blocks({{PAPER, PAPER, CLEAR, CLEAR}}, CELL);
    *picture.at(3 * CELL + CELL / 2, CELL / 4) = 1;
    const InkMap ink(picture);
    struct Case {
        Rect pixels;
        bool opaque;
        bool clear;
    };
    for (const auto& [pixels, opaque, clear] : std::initializer_list<Case>{
             {{0, 0, 2 * C, C}, true, false},
             {{C / 4, C / 4, C / 2, C / 2}, true, false},
             {{1.25 * C, 0, 0.875 * C, C}, false, false},  // reaches into the first clear cell
             {{2 * C, 0, C, C}, false, true},
             {{3 * C, 0, C, C}, false, false},  // the faint pixel
             {{-50, -50, 50 + 1.25 * C, 50 + 1.25 * C}, true, false},
             {{2 * C + 1, C / 2, 0.5, 0.5}, false, true},
         }) {
        EXPECT_EQ(ink.opaque(pixels), opaque) << pixels.x << ", " << pixels.y;
        EXPECT_EQ(ink.clear(pixels), clear) << pixels.x << ", " << pixels.y;
    }
}

TEST(InkMap, AnswersForMoreCellsThanSixteenBitsCount) {
    constexpr int SIDE = 300 * InkMap::CELL;  // 90,000 cells
    Picture picture = Picture::blank(SIDE, SIDE);
    const Rect whole{0, 0, SIDE, SIDE};
    EXPECT_TRUE(InkMap(picture).clear(whole));
    std::ranges::fill(picture.rgba, 0xFF);
    EXPECT_TRUE(InkMap(picture).opaque(whole));
    picture.at(SIDE - 1, SIDE - 1)[3] = 0xFE;  // in the last stretch of rows asked of
    const InkMap ink(picture);
    EXPECT_FALSE(ink.opaque(whole));
    EXPECT_TRUE(ink.opaque({0, 0, SIDE, SIDE - InkMap::CELL}));
    EXPECT_FALSE(ink.clear(whole));
}

TEST(InkMap, FindsTheRunsOfColumnsThatAreOpaqueAllTheWayDownOrHoldInkSomewhere) {
    const InkMap ink(
        blocks({{PAPER, PAPER, CLEAR, CLEAR, 0x80FFFFFF}, {PAPER, CLEAR, CLEAR, PAPER, PAPER}}, InkMap::CELL));
    using Cells = InkMap::Cells;
    const auto same = [](const std::vector<Cells>& runs, std::vector<std::pair<int, int>> expected) {
        std::vector<std::pair<int, int>> found;
        for (const Cells run : runs) found.emplace_back(run.first, run.last);
        return found == expected;
    };
    std::vector<Cells> runs;
    std::vector<Cells> scratch;
    ink.opaqueRuns({0, 0}, {0, 4}, runs, scratch);
    EXPECT_TRUE(same(runs, {{0, 1}}));
    ink.opaqueRuns({0, 1}, {0, 4}, runs, scratch);
    EXPECT_TRUE(same(runs, {{0, 0}}));
    ink.opaqueRuns({1, 1}, {1, 4}, runs, scratch);
    EXPECT_TRUE(same(runs, {{3, 4}}));
    ink.inkedRuns({0, 1}, {0, 4}, runs, scratch);
    EXPECT_TRUE(same(runs, {{0, 1}, {3, 4}}));
    ink.inkedRuns({0, 0}, {1, 3}, runs, scratch);
    EXPECT_TRUE(same(runs, {{1, 1}}));
    EXPECT_TRUE(ink.allOpaque({0, 0}, {0, 1}));
    EXPECT_FALSE(ink.allOpaque({0, 1}, {0, 1}));
    EXPECT_TRUE(ink.noneClear({3, 4}, {1, 1}));
    EXPECT_FALSE(ink.noneClear({3, 4}, {0, 1}));
}

/// Frames of the stage drawn once and the plain way.
class Frames : public Headless {
protected:
    explicit Frames(Size display) : Headless(display) {}

    static Texture inked(Picture picture) {
        auto sheet = std::make_shared<Sheet>(std::move(picture));
        sheet->mapInk();
        return Texture(sheet);
    }
    Picture frame(bool once) { return frame(once ? Renderer::Way::Once : Renderer::Way::Whole); }
    Picture frame(Renderer::Way way) {
        Renderer::inst().setWay(way);
        Renderer::inst().redrawWhole();
        return runtime.screenshot();
    }
};

/// Pictures whose ink is known, covered in part by an opaque one, with what must keep its exact look around them.
class DrawingOnce : public Frames {
protected:
    DrawingOnce() : Frames(DISPLAY) {
        stage.setColor(0x203040);
        beneath = stage.add<Image>(inked(blocks({{RED, GREEN}, {BLUE, PAPER}}, 60)));
        const auto turned = stage.add<Image>(inked(blocks({{GREEN, 0x80008000}}, 20)));
        turned->setPosition(30, 30);
        turned->setRotation(0.3);
        cover = stage.add<Image>(inked(blocks({{PAPER, 0xFF102030, PAPER}, {PAPER, CLEAR, 0x80808080}}, 48)));
        cover->setPosition(8, 4);
        const auto faded = stage.add<Quad>(50, 40, 0xFFFF00);
        faded->setAlpha(0.5);
        faded->setPosition(90, 60);
        const auto masked = clipLayer().add<Image>(inked(blocks({{BLUE, RED}}, 30)));
        masked->setPosition(20, 70);
        const auto window = clipLayer().add<Image>(Texture(blocks({{CLEAR, PAPER}}, 20)));
        window->setPosition(20, 70);
        window->setRotation(0.2);
        masked->setMask(window.get());
    }

    std::shared_ptr<Image> beneath, cover;
};

TEST_F(DrawingOnce, LeavesOutWhatALaterOpaquePictureCoversAndChangesNoPixel) {
    cover->setScale(1.5);  // so that its clear cell is worth the pieces around it
    const Picture plain = frame(false);
    Renderer::inst().setCountingPixels(true);
    EXPECT_EQ(frame(true), plain);

    const PixelCounts& before = Renderer::inst().plainCounts();
    const PixelCounts& after = Renderer::inst().onceCounts();
    EXPECT_GT(before.hidden, 0.3);
    EXPECT_LT(after.hidden, before.hidden * 0.6);
    EXPECT_LT(after.clear, before.clear);
    // Only what does not show is left out.
    EXPECT_NEAR(before.covered - before.hidden - before.clear, after.covered - after.hidden - after.clear, 1e-9);
}

TEST_F(DrawingOnce, APictureCoveredWholeIsNotDrawnAtAll) {
    const auto top = stage.add<Image>(inked(blocks({{PAPER}}, 1)));
    top->setWidth(DISPLAY.width);
    top->setHeight(DISPLAY.height);
    Renderer::inst().setCountingPixels(true);
    const Picture once = frame(true);
    EXPECT_EQ(once, frame(false));
    // Only the top picture and what the clip layer draws over it are left.
    EXPECT_LT(Renderer::inst().onceCounts().covered, 1.2);
    EXPECT_GT(Renderer::inst().plainCounts().covered, 2);
}

TEST_F(DrawingOnce, CutsPicturesAnywhereAndAtAnySizeWithoutMovingAPixel) {
    // Pieces end on whole pixels, where a picture's own edges need not, and each pixel reads the picture where it
    // would whole.
    struct Case {
        double x, y, scale;
    };
    for (const auto& [x, y, scale] : std::initializer_list<Case>{{8, 4, 1},
                                                                 {8.3, 4.7, 1},
                                                                 {-3.49, 10.51, 1.37},
                                                                 {20.25, 0.125, 0.73},
                                                                 {5.5, 5.5, 0.4},
                                                                 {0.01, 0.99, 2.2}}) {
        cover->setPosition(x, y);
        cover->setScale(scale);
        beneath->setPosition(y / 3, x / 5);
        EXPECT_EQ(frame(true), frame(false)) << x << ", " << y << " at " << scale;
    }
}

TEST_F(DrawingOnce, LooksTheSameDrawnPlainlyWithTheTextureCoordinatesOfTheCorners) {
    // Texture coordinates carried from the corners land where each pixel's own position puts them, give or take
    // rounding, however the pictures are placed, scaled, turned, faded or masked.
    const auto farthest = [](const Picture& one, const Picture& other) {
        int most = 0;
        for (size_t i = 0; i < one.rgba.size(); ++i) most = std::max(most, std::abs(one.rgba[i] - other.rgba[i]));
        return most;
    };
    for (const double scale : {1.0, 1.37, 0.4}) {
        cover->setPosition(8.3, 4.7);
        cover->setScale(scale);
        const Picture plainly = frame(Renderer::Way::Plainly);
        ASSERT_EQ(plainly.width, DISPLAY.width);
        EXPECT_LE(farthest(plainly, frame(Renderer::Way::Once)), 1) << scale;
    }
}

TEST_F(DrawingOnce, APieceIsNeverMadeWiderOverAnotherPieceOfItsPicture) {
    // A translucent veil, and opaque steps over it that move across by half a band on every band: its pieces on
    // either side of the steps grow towards each other band by band.
    const auto veil = stage.add<Image>(inked(blocks({{0x80402010}}, 1)));
    veil->setWidth(DISPLAY.width);
    veil->setHeight(DISPLAY.height);
    for (int step = 0; step * FrameCanvas::BAND < DISPLAY.height; ++step) {
        const auto quad = stage.add<Quad>(30, FrameCanvas::BAND, 0x336699);
        quad->setPosition(20 + step * Occlusion::SLACK / 2, step * FrameCanvas::BAND);
    }
    EXPECT_EQ(frame(true), frame(false));
}

TEST_F(DrawingOnce, ATurnedOpaquePictureCoversWhatLiesUnderItToo) {
    const auto turned = stage.add<Image>(inked(blocks({{PAPER, 0xFF336699}, {0xFF996633, PAPER}}, 40)));
    turned->setPosition(70.3, -20.6);
    turned->setRotation(0.4);
    Renderer::inst().setCountingPixels(true);
    const Picture plain = frame(false);
    const PixelCounts before = Renderer::inst().onceCounts();
    turned->setRotation(0);  // and upright, it would hide about as much
    frame(false);
    const PixelCounts upright = Renderer::inst().onceCounts();
    turned->setRotation(0.4);
    EXPECT_EQ(frame(true), plain);
    EXPECT_LT(before.hidden, upright.hidden + 0.1);
    EXPECT_LT(before.hidden, Renderer::inst().plainCounts().hidden - 0.2);
}

/// A display of whole bands.
class DrawingInLines : public Frames {
protected:
    DrawingInLines() : Frames({FrameCanvas::BAND * 10, FrameCanvas::BAND * 8}) {}
};

TEST_F(DrawingInLines, ALaterDrawingOfThePictureStaysOverTheLinesOfAnEarlierOne) {
    // What the quad leaves of the picture beneath is a piece of whole pixels and whole bands, drawn as lines, and
    // the faded copy over it is drawn whole, in triangles, with the same picture and shader.
    const Texture picture = inked(blocks({{RED, GREEN}, {BLUE, PAPER}}, FrameCanvas::BAND * 2));
    const auto beneath = stage.add<Image>(picture);
    beneath->setScale(2);
    stage.add<Quad>(FrameCanvas::BAND * 6, FrameCanvas::BAND * 8, 0x336699)->setPosition(FrameCanvas::BAND * 4, 0);
    const auto over = stage.add<Image>(picture);
    over->setAlpha(0.5);
    over->setScale(0.5);
    for (const Point at : {Point{10.5, 20.25}, {0, 0}, {FrameCanvas::BAND, FrameCanvas::BAND * 3}, {31.7, 95.1}}) {
        over->setPosition(at.x, at.y);
        EXPECT_EQ(frame(true), frame(false)) << at.x << ", " << at.y;
    }
}

TEST(FrameRecord, KeepsOnlyTheDrawingsThatHoldAPixelsCentre) {
    const Singletons singletons;
    const auto sheet = std::make_shared<Sheet>(blocks({{PAPER}}, 8));
    FrameRecord record(DISPLAY, true);
    record.fill({}, {-20, -20, 10, 10}, RED);
    record.fill({}, {10.6, 10.6, 0.8, 0.8}, RED);  // between the centres
    record.drawSheet({.matrix = Matrix::placement({200, 0}, 1, 1, 0)}, {0, 0, 8, 8}, *sheet, {0, 0, 8, 8}, WHITE);
    record.fill({}, {10.6, 10.6, 1, 1}, BLUE);
    record.drawSheet({.matrix = Matrix::placement({156, 0}, 1, 1, 0.5)}, {0, 0, 8, 8}, *sheet, {0, 0, 8, 8}, WHITE);
    ASSERT_EQ(record.drawings().size(), 2u);
    EXPECT_EQ(record.drawings()[0].color, BLUE);
    EXPECT_EQ(record.drawings()[1].sheet, sheet);
}

TEST(Occlusion, ClearsOnlyWhatTheDrawingsAfterItLeaveUncovered) {
    const Singletons singletons;
    struct Case {
        Rect area;
        double alpha;
        bool clears;
    };
    for (const auto& [area, alpha, clears] : std::initializer_list<Case>{{WHOLE, 1, false},
                                                                         {WHOLE.inflated(3, 3), 1, false},
                                                                         {WHOLE, 0.9, true},
                                                                         {{0, 0, 160, 119.5}, 1, true},
                                                                         {{0.5, 0, 160, 120}, 1, true}}) {
        FrameRecord record(DISPLAY, true);
        record.clear(BLACK);
        record.fill({.alpha = alpha}, area, RED);
        const Occlusion occlusion = wholeFrame(record);
        EXPECT_EQ(occlusion.shows(0), clears) << area.x << ", " << area.height << " at " << alpha;
        EXPECT_TRUE(occlusion.shows(1));
    }
}

TEST(Occlusion, ATurnedDrawingLeavesWhatLiesBeneathAlongADiagonalThatPassesNearAPixelsCentre) {
    const Singletons singletons;
    // Turned by 45 degrees, its diagonals run along a row and a column: through the centres of pixels, or between them.
    for (const auto& [centre, beneathShows] :
         std::initializer_list<std::pair<Point, bool>>{{{80.5, 60.5}, true}, {{80, 60}, false}}) {
        FrameRecord record(DISPLAY, true);
        record.fill({}, WHOLE, RED);
        record.fill({.matrix = Matrix::placement(centre, 1, 1, std::numbers::pi / 4, {120, 120})}, {0, 0, 240, 240},
                    PAPER);
        EXPECT_EQ(wholeFrame(record).shows(0), beneathShows) << centre.x;
    }
}

TEST(Occlusion, APieceGoesOnWhereTheStretchesOfBandsMeet) {
    const Singletons singletons;
    // Its eight bands are gone through in two stretches.
    FrameRecord record(DISPLAY, true);
    record.fill({.alpha = 0.5}, WHOLE, RED);
    record.fill({}, {0, 0, 80, 120}, BLUE);
    record.fill({.alpha = 0.5}, {10, 10, 20, 100}, GREEN);
    const Occlusion occlusion = wholeFrame(record);
    EXPECT_THAT(occlusion.piecesOf(0), testing::ElementsAre(PixelRect{80, 0, 80, 120}));
    EXPECT_THAT(occlusion.piecesOf(1), testing::IsEmpty());  // drawn whole
    EXPECT_THAT(occlusion.piecesOf(2), testing::IsEmpty());
}

TEST(Occlusion, ADrawingIsCutOnlyWhereItsPiecesCostLessThanItDoesWhole) {
    const Singletons singletons;
    struct Case {
        int cores;
        Rect coveredAfter;
        std::vector<PixelRect> pieces;
        bool shows;
    };
    for (const auto& [cores, coveredAfter, pieces, shows] : std::initializer_list<Case>{
             // A corner spared: two pieces, whose diagonals and setting up cost more than the pixels that they save
             // where the driver has many threads to draw those pixels, and less where it has one.
             {15, {0, 0, 32, 16}, {}, true},
             {1, {0, 0, 32, 16}, {{32, 0, 32, 16}, {0, 16, 64, 48}}, true},
             {15, {0, 0, 32, 64}, {{32, 0, 32, 64}}, true},
             {15, {0, 0, 64, 64}, {}, false},
         }) {
        FrameRecord record(DISPLAY, true);
        record.fill({.alpha = 0.5}, {0, 0, 64, 64}, RED);
        record.fill({}, coveredAfter, BLUE);
        const Occlusion occlusion = wholeFrame(record, GpuCosts(cores));
        EXPECT_THAT(occlusion.piecesOf(0), testing::ElementsAreArray(pieces)) << cores << " " << coveredAfter.height;
        EXPECT_EQ(occlusion.shows(0), shows) << cores << " " << coveredAfter.height;
    }
}

TEST(Occlusion, PiecesThatNothingShowsThroughAreDrawnUnblendedWhereThatIsWorthACall) {
    const Singletons singletons;
    constexpr uint32_t HALF = 0x80808080;
    constexpr Size LARGER{400, 300};  // a drawing needs many pixels to be worth a call of its own
    const Rect whole{0, 0, LARGER.width, LARGER.height};
    const auto inked = [](Picture picture) {
        auto sheet = std::make_shared<Sheet>(std::move(picture));
        sheet->mapInk();
        return sheet;
    };
    constexpr int SIDE = 288;
    const auto opaque = inked(blocks({{PAPER, PAPER}, {PAPER, PAPER}}, SIDE / 2));
    const auto halfClear = inked(blocks({{PAPER, HALF}, {PAPER, HALF}}, SIDE / 2));
    const auto small = inked(blocks({{PAPER, PAPER}, {PAPER, PAPER}}, 32));
    struct Case {
        std::shared_ptr<Sheet> sheet;
        double alpha, rotation;
        Rect coveredAfter;
        size_t pieces, opaqueFrom;
    };
    // A drawing drawn whole is its one piece.
    for (const auto& [sheet, alpha, rotation, coveredAfter, pieces, opaqueFrom] : std::initializer_list<Case>{
             {opaque, 1, 0, {}, 1, 0},
             {opaque, 0.9, 0, {}, 0, 1},
             {opaque, 1, 0.3, {}, 0, 0},
             {small, 1, 0, {}, 0, 1},  // too few pixels
             {halfClear, 1, 0, {}, 0, 1},
             {halfClear, 1, 0.3, {}, 0, 1},
             // What the translucent half would blend with is covered after it.
             {halfClear, 1, 0, {130, 0, 170, SIDE}, 1, 0},
             {halfClear, 1, 0, {170, 0, 130, SIDE}, 1, 1},
         }) {
        const double side = sheet->width();
        FrameRecord record(LARGER, true);
        record.clear(BLACK);
        record.fill({.alpha = 0.5}, whole, RED);
        record.drawSheet({.matrix = Matrix::placement({0, 0}, 1, 1, rotation), .alpha = alpha}, {0, 0, side, side},
                         *sheet, {0, 0, side, side}, WHITE);
        if (!coveredAfter.empty()) record.fill({}, coveredAfter, BLUE);
        const PixelRect wholePixels = PixelRect::of(LARGER);
        const Occlusion occlusion(record.drawings(), LARGER, std::span(&wholePixels, 1));
        EXPECT_EQ(occlusion.piecesOf(2).size(), pieces) << sheet.get() << " at " << alpha << ", " << rotation;
        EXPECT_EQ(occlusion.opaqueFrom(2), opaqueFrom) << sheet.get() << " at " << alpha << ", " << rotation;
    }
}

TEST_F(DrawingOnce, IsCheckedAgainstThePlainWayFrameByFrame) {
    Renderer::inst().setWay(Renderer::Way::Once);
    Renderer::inst().setCheckingFrames(true);
    for (int x = 0; x < 40; x += 7) {
        cover->setX(x);
        runtime.draw();
    }
    EXPECT_EQ(Renderer::inst().checkedFrames(), 6);
    EXPECT_THAT(logged.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tests
