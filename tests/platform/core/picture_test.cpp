/*
 * Checks how pictures are shrunk and how much detail is kept for a display. Small pictures are
 * built from blocks of colour, shrunk, and compared pixel by pixel. The last test follows a sheet
 * that stores fewer pixels than it measures.
 */
#include "platform/core/picture.h"
#include "platform/display/texture.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre, testing::ElementsAreArray;

// Goes row by row from the top, the order in which the expected lists are written.
std::vector<uint32_t> colorsOf(const Picture& picture) {
    std::vector<uint32_t> colors;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) colors.push_back(picture.argb(x, y));
    }
    return colors;
}

TEST(Shrinking, EachPixelAveragesWhatItCoversInTheMeasureThatItCoversIt) {
    // In the grey case three pixels become two, each covering one and a half: (0 + 0x5A / 2) / 1.5
    // = 30, or 0x1E, and (0x5A / 2 + 0xB4) / 1.5 = 150, or 0x96.
    const struct {
        Picture from;
        Size to;
        std::vector<uint32_t> expected;
    } cases[]{
        {blocks({{RED, BLUE}}, 2), {2, 2}, {RED, BLUE, RED, BLUE}},
        {blocks({{0xFF000000, 0xFF5A5A5A, 0xFFB4B4B4}}), {2, 1}, {0xFF1E1E1E, 0xFF969696}},
        {blocks({{PAPER, CLEAR}}), {1, 1}, {0x80808080}},  // still premultiplied: no colour beyond its alpha
        {blocks({{RED, GREEN}, {BLUE, PAPER}}, 3), {2, 2}, {RED, GREEN, BLUE, PAPER}},
        {blocks({{RED, GREEN}}), {3, 5}, {RED, GREEN}},  // never larger
    };
    for (const auto& [from, to, expected] : cases)
        EXPECT_THAT(colorsOf(shrunk(from, to.width, to.height)), ElementsAreArray(expected));
}

TEST(Shrinking, APictureKeepsTheDetailThatTheDisplayShowsInEighths) {
    // The ratio of shown to made is rounded up to an eighth and held at 1: 2.8125 / 4 = 0.703
    // gives 0.75.
    const struct {
        double shownPerUnit;
        double madePerUnit;
        double detail;
    } cases[]{
        {2.8125, 4, 0.75},               // 1080 lines, with pictures made for 1024
        {2.34375, 4, 0.625},             // 900 lines
        {1.875, 2, 1},                   // 720 lines: within an eighth
        {2, 2, 1},           {3, 2, 1},  // the display shows more than there is
        {0.01, 4, 0.25},                 // less than a pixel to a unit: as if one
    };
    for (const auto& [shown, made, detail] : cases) EXPECT_DOUBLE_EQ(detailShown(shown, made), detail) << shown;
}

TEST(Shrinking, ASheetMeasuresThePixelsItWasMadeWithAndComesBackAlike) {
    int decoded = 0;
    const Picture made = blocks({{RED, GREEN}}, 8);
    const auto sheet = decodedSheet(
        made, [&] { return ++decoded, made; }, 0.5);
    // Measured as made, 16 by 8, although the picture it gives is 8 by 4.
    EXPECT_EQ(sheet->width(), 16);
    EXPECT_EQ(sheet->height(), 8);
    EXPECT_DOUBLE_EQ(sheet->detail(), 0.5);
    EXPECT_EQ(sheet->picture(), blocks({{RED, GREEN}}, 4));
    sheet->uploaded();
    EXPECT_EQ(sheet->picture(), blocks({{RED, GREEN}}, 4));
    // Of the two calls to picture, one on each side of uploaded, just one may decode.
    EXPECT_EQ(decoded, 1);
}

}  // namespace
}  // namespace tests
