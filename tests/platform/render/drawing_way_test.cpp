/*
 * Checks how the way of drawing is chosen: by the driver's name, by a setting given as text, and
 * in the line logged when the renderer starts. It also checks how the coarseness of a driver's
 * corner placement changes which pixels a rectangle may cover or surely covers.
 */
#include "platform/core/error.h"
#include "platform/render/frame_canvas.h"
#include "platform/render/gles/gl_canvas.h"
#include "platform/render/renderer.h"
#include "tests/support/headless.h"

namespace tests {
namespace {

using namespace platform;

TEST(DrawingWay, ASoftwareRasterizerIsToldFromAGpuByItsName) {
    for (const auto& [renderer, software] : std::initializer_list<std::pair<const char*, bool>>{
             {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"softpipe", true},
             {"Google SwiftShader", true},
             {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
             {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
             {"Microsoft Basic Render Driver", true},
             {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
             {"Mali-G78", false},
             {"Adreno (TM) 640", false},
             {"Apple M1", false},
             {"", false},
         }) {
        EXPECT_EQ(GlCanvas::softwareRasterizer(renderer), software) << renderer;
    }
}

TEST(DrawingWay, IsAskedForOnceOrPlainlyOrLeftToTheDriver) {
    // No setting and an empty one both come back as nullopt, which is neither true nor false and
    // so leaves the choice to the driver.
    EXPECT_EQ(parseDrawing(nullptr), std::nullopt);
    EXPECT_EQ(parseDrawing(""), std::nullopt);
    EXPECT_EQ(parseDrawing("once"), true);
    EXPECT_EQ(parseDrawing("plainly"), false);
    // The match is exact: another case, a shortened word or a leading space throws rather than
    // falling back to a default.
    for (const char* wrong : {"Once", "plain", "1", " once"}) EXPECT_THROW(parseDrawing(wrong), Error) << wrong;
}

TEST(DrawingWay, ADriverThatPlacesCornersCoarselyMayTakeInPixelCentresFartherFromAnEdge) {
    // Each edge lies 0.03 of a pixel from a pixel's centre: to 1/16 of a pixel it may round past it, to 1/256 it does
    // not.
    const Rect area{0, 0, 10.47, 1};
    // Pixel 10 has its centre at 10.5, just past the edge at 10.47, so with coarse corners it may
    // be covered and right becomes 11. Likewise pixel 0's centre at 0.5 is just inside an edge at
    // 0.47, so it is no longer surely covered and left becomes 1.
    const PixelRect clip{0, 0, 20, 1};
    // The slack is static state of FrameCanvas that outlives this test, so it is noted here and
    // put back at the end.
    const double before = FrameCanvas::edgeSlack();
    for (const auto& [bits, right] : std::initializer_list<std::pair<int, double>>{{8, 10}, {4, 11}, {0, 11}}) {
        FrameCanvas::setSubpixelBits(bits);
        EXPECT_EQ(FrameCanvas::mayCover({}, area, clip).right(), right) << bits;
        EXPECT_EQ(FrameCanvas::surelyCovers(Rect{0.47, 0, 10, 1}).left(), right == 10 ? 0 : 1) << bits;
    }
    FrameCanvas::setSubpixelBits(before == 1.0 / 64 ? 8 : 4);
}

class DrawingWayAtStart : public Headless {};

TEST_F(DrawingWayAtStart, IsNamedWithTheDriverInOneLine) {
    const Renderer& renderer = Renderer::inst();
    // One line starting this way, and one with the full text, together mean that they are the same
    // line.
    EXPECT_EQ(logged.count("Drawing "), 1);
    EXPECT_EQ(logged.count(renderer.drivenInSoftware() ? "Drawing each pixel about once on " + renderer.driver()
                                                       : "Drawing plainly on " + renderer.driver()),
              1);
}

}  // namespace
}  // namespace tests
