/*
 * Checks that a frame draws just the pixels that a change touched, and that the result still
 * equals a full redraw. The fixture draws one frame up front, so that later counts measure changes
 * alone. Tests then change something, draw, compare the count of drawn pixels with an expected
 * area, and often compare the screen with the same frame drawn whole. The renderer is shared state
 * reached through Renderer::inst(), and each drawn frame becomes the base for the next count.
 */
#include <cmath>
#include <functional>

#include "platform/display/bitmap.h"
#include "platform/display/image.h"
#include "platform/render/renderer.h"
#include "platform/text/text_field.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;

constexpr Size DISPLAY{160, 120};

/// A few things on the stage and the clip layer, whose changes each frame has to notice.
class PartialDrawing : public Headless {
protected:
    PartialDrawing() : Headless(DISPLAY) {
        stage.setColor(0x203040);
        back = stage.add<Image>(Texture(blocks({{RED, GREEN}, {BLUE, PAPER}}, 40)));
        box = stage.add<Quad>(10, 10, 0xFFFF00);
        box->setPosition(20, 20);
        picture = stage.add<Image>(Texture(blocks({{RED, BLUE}}, 10)));
        picture->setPosition(100, 60);
        masked = clipLayer().add<Quad>(60, 20, 0x00FFFF);
        masked->setPosition(40, 90);
        window = clipLayer().add<Image>(Texture(blocks({{CLEAR, PAPER}}, 10)));
        window->setPosition(40, 90);
        window->setRotation(0.1);
        masked->setMask(window.get());
        // Without this first frame, the first count in a test would include the whole stage
        // instead of that test's change.
        runtime.draw();
    }

    /// Draws the next frame, and answers how many pixels it drew.
    double drawnPixels() {
        runtime.draw();
        // The share is a fraction of the display's 19,200 pixels; rounding removes the
        // floating-point error, so that tests can compare counts exactly.
        return std::round(Renderer::inst().drawnShare() * DISPLAY.width * DISPLAY.height);
    }
    /// The frame as drawn so far, and the same frame drawn whole.
    std::pair<Picture, Picture> asDrawnAndWhole() {
        // The order matters: the partly drawn picture has to be taken before redrawWhole() is
        // asked for, or both pictures would show the full redraw.
        Picture drawn = runtime.screenshot();
        Renderer::inst().redrawWhole();
        return {std::move(drawn), runtime.screenshot()};
    }

    std::shared_ptr<Image> back, picture, window;
    std::shared_ptr<Quad> box, masked;
};

TEST_F(PartialDrawing, AFrameInWhichNothingShownChangedDrawsNothing) {
    EXPECT_EQ(drawnPixels(), 0);
    EXPECT_EQ(Renderer::inst().drawCalls(), 0);

    // Neither does a change to what nobody can see.
    const auto hidden = stage.add<Quad>(30, 30);
    hidden->setVisible(false);
    EXPECT_EQ(drawnPixels(), 0);
    hidden->setPosition(50, 50);
    // The quad spans -30 to -20 once moved, wholly left of the display. It is moved before the
    // next frame, so no frame ever has it at 0, 0.
    stage.add<Quad>(10, 10)->setX(-30);
    EXPECT_EQ(drawnPixels(), 0);
}

/// The same, drawn each way: each pixel about once, and plainly.
class PartialDrawingEachWay : public PartialDrawing, public testing::WithParamInterface<Renderer::Way> {
protected:
    PartialDrawingEachWay() {
        Renderer::inst().setWay(GetParam());
        // The base fixture has already drawn a frame before the way is set, so the whole frame is
        // drawn again; each test then starts from pixels made in its own way.
        Renderer::inst().redrawWhole();
        runtime.draw();
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, PartialDrawingEachWay, testing::Values(Renderer::Way::Once, Renderer::Way::Plainly),
                         [](const auto& way) { return way.param == Renderer::Way::Once ? "Once" : "Plainly"; });

TEST_P(PartialDrawingEachWay, AChangeDrawsWhereItWasAndWhereItIsAndEqualsAFullRedraw) {
    struct Case {
        const char* what;
        std::function<void()> change;
        double pixels;  ///< that the next frame draws
    };
    // A negative value cannot be a real count, so it can stand for cases whose exact area is
    // awkward to work out, such as turned shapes.
    constexpr double SOME = -1;  // more than none, and less than half
    // The cases run in order on one stage, and each starts from what the ones before it left, so
    // reordering them changes the expected areas. Moving the box from 20 to 40 draws columns 20 to
    // 50, 30 by 10 pixels; scaling it then draws 20 by 20 at its new place, and hiding it draws
    // that same area again.
    const Case cases[] = {
        {"move", [this] { box->setX(40); }, 30 * 10},
        {"scale", [this] { box->setScale(2); }, 20 * 20},
        {"hide", [this] { box->setVisible(false); }, 20 * 20},
        {"tint", [this] { picture->setColor(0x808080); }, 20 * 10},
        {"fade", [this] { picture->setAlpha(0.5); }, 20 * 10},
        {"flat colour", [this] { picture->setFlatColor(WHITE); }, 20 * 10},
        {"new texture", [this] { picture->setTexture(Texture(blocks({{GREEN}}, 10))); }, 20 * 10},
        {"turn",
         [this] {
             picture->setPivot({5, 5}), picture->setRotation(0.5);
         },
         SOME},
        {"remove", [this] { picture->removeFromParent(); }, SOME},
        {"add", [this] { stage.add<Quad>(5, 5)->setPosition(1, 2); }, 5 * 5},
        {"far apart",
         [this] {
             // Opposite corners: the expected 16 + 36 = 52 pixels hold only if the two areas are
             // kept apart, as one rectangle around both would take in nearly the whole display.
             stage.add<Quad>(4, 4)->setPosition(150, 0);
             stage.add<Quad>(6, 6)->setPosition(0, 110);
         },
         4 * 4 + 6 * 6},
        {"raise over the first added", [this] { stage.setChildIndex(*back, 2); }, 5 * 5},
        {"mask moved", [this] { window->setX(41); }, SOME},
        {"clip layer", [this] { masked->setColor(0xFF00FF); }, SOME},
        {"pixel layer", [this] { stage.pixelLayer().add<Quad>(4, 4); }, 4 * 4},
        {"stage colour", [this] { stage.setColor(0x000080); }, DISPLAY.width * DISPLAY.height},
        {"grow over most", [this] { back->setScale(1.5); }, DISPLAY.width * DISPLAY.height},
    };
    // The picture is compared after every case, so a missed change is reported under the name of
    // the case that caused it.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.change();
        const double drawn = drawnPixels();
        if (each.pixels != SOME) {
            EXPECT_EQ(drawn, each.pixels);
        } else {
            EXPECT_GT(drawn, 0);
            EXPECT_LT(drawn, DISPLAY.width * DISPLAY.height / 2);
        }
        const auto [asDrawn, whole] = asDrawnAndWhole();
        EXPECT_EQ(asDrawn, whole);
    }
}

TEST_F(PartialDrawing, NewPixelsInATextureOrNewTextShowWithoutAnythingElseChanging) {
    Bitmap canvas(20, 20);
    stage.add<Image>(canvas.texture())->setPosition(60, 10);
    const auto label = stage.add<TextField>(60, 20, "one");
    label->setPosition(80, 0);
    EXPECT_GT(drawnPixels(), 0);

    canvas.draw(Quad(5, 5, 0x00FF00));
    // The quad drawn into the bitmap is only 5 by 5, but the whole 20 by 20 image that shows the
    // bitmap is drawn again.
    EXPECT_EQ(drawnPixels(), 20 * 20);
    label->setText("two");
    EXPECT_GT(drawnPixels(), 0);
    const auto [asDrawn, whole] = asDrawnAndWhole();
    EXPECT_EQ(asDrawn, whole);
}

TEST_F(PartialDrawing, ALostContextOrANewSizeDrawsEverything) {
    runtime.loseContext();
    EXPECT_EQ(drawnPixels(), DISPLAY.width * DISPLAY.height);
    runtime.resize({200, 120});
    runtime.draw();
    EXPECT_EQ(Renderer::inst().drawnShare(), 1);
    const auto [asDrawn, whole] = asDrawnAndWhole();
    EXPECT_EQ(asDrawn, whole);
}

TEST_F(PartialDrawing, SwitchedOffAChangedFrameIsDrawnWhole) {
    Renderer::inst().setPartialDrawing(false);
    box->setX(21);
    EXPECT_EQ(drawnPixels(), DISPLAY.width * DISPLAY.height);
    // Switching partial drawing off makes a changed frame whole, yet a frame without changes still
    // draws nothing.
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(PartialDrawing, ACheckedFrameThatMissedAChangeIsAnError) {
    Renderer::inst().setCheckingFrames(true);
    box->setX(30);
    runtime.draw();
    EXPECT_THAT(logged.errors(), testing::IsEmpty());

    // Pixels that change behind the renderer's back, as no code of the game's may change them.
    Sheet& sheet = *picture->texture().sheet();
    sheet.setPicture(std::make_shared<Picture>(blocks({{GREEN, GREEN}}, 10)));
    // Dropping the GPU copy makes the new pixels reach the screen when the picture is next drawn.
    // The partial frame does not notice the change and the full redraw does, so the two differ
    // from the picture's corner at 100, 60, where red became green.
    sheet.gpuCopy.reset();
    runtime.draw();
    EXPECT_EQ(Renderer::inst().checkedFrames(), 2);
    ASSERT_EQ(logged.errors().size(), 1u);
    EXPECT_THAT(logged.errors()[0], testing::HasSubstr("differs from a full redraw at 100, 60"));
}

}  // namespace
}  // namespace tests
