/*
 * Checks whole-pixel rectangles, given as x, y, width and height, with one spanning 10 to 40
 * across and 20 to 60 down.
 */
#include <gmock/gmock.h>

#include "platform/core/geometry.h"

namespace tests {
namespace {

using namespace platform;

TEST(PixelRect, MeetsJoinsAndComesFromARectangleOfWholePixels) {
    const PixelRect one{10, 20, 30, 40};
    EXPECT_EQ(one.intersection({30, 50, 100, 100}), (PixelRect{30, 50, 10, 10}));
    EXPECT_EQ(one.intersection({40, 20, 10, 10}), PixelRect{});  // touching holds no pixel
    EXPECT_FALSE(one.intersects({40, 20, 10, 10}));
    // The union is the box around both, including pixels that neither holds.
    EXPECT_EQ(one.united({0, 0, 5, 5}), (PixelRect{0, 0, 40, 60}));
    EXPECT_EQ(PixelRect::within({10, 20, 30, 40}), one);
    EXPECT_EQ(PixelRect::within({10, 20, 0, 40}), PixelRect{});
    EXPECT_EQ(one.rect(), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(PixelRect::of({2400, 1080}), (PixelRect{0, 0, 2400, 1080}));
    // 65536 * 65536 is 2^32, more than a 32-bit count can hold.
    EXPECT_EQ((PixelRect{0, 0, 65536, 65536}).pixels(), 65536.0 * 65536.0);
}

}  // namespace
}  // namespace tests
