/*
 * Checks text through its pixels and through what a field says about itself. A field is either put
 * on the stage, where screenshots and single pixels show it, or drawn straight into a bitmap,
 * whose covered pixels give a rectangle to hold against the box or the bounds the field reports.
 * Some tests compare two ways of drawing the same text instead of naming expected colours. Others
 * send taps and typed bytes through the runtime and then read texts and events back.
 */
#include <array>
#include <tuple>

#include "platform/device/device.h"
#include "platform/display/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/storage/xml.h"
#include "platform/text/fonts.h"
#include "platform/text/text_field.h"
#include "platform/text/text_input.h"
#include "platform/text/unicode.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;

class Text : public Headless {
protected:
    /// Around the pixels that are mostly covered.
    static Rect inkOf(const Node& node, double scale = 1, uint32_t leastAlpha = 0xC0) {
        // Pixels beyond 400 in either direction are not seen, so the scaled node has to fit: a box
        // of 60 at scale 6 takes 360.
        Bitmap bitmap(400, 400);
        bitmap.draw(node, Matrix::scaling(scale, scale));
        const Picture& picture = bitmap.picture();
        // Starts without a rectangle so that the union holds covered pixels and nothing else; a
        // node that leaves none gives Rect{}.
        std::optional<Rect> ink;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Rect dot{1.0 * x, 1.0 * y, 1, 1};
                if (picture.argb(x, y) >> 24 > leastAlpha) ink = ink.value_or(dot).united(dot);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST_F(Text, IsAlignedInItsBoxAndSharpInItsColourAtAnyScale) {
    const auto field = stage.add<TextField>(
        60, 60, "I",
        TextFormat{.size = 20, .color = 0xFF0000, .align = HAlign::Center, .verticalAlign = VAlign::Center});
    EXPECT_NEAR(inkOf(*field).centre().x, 30, 2);
    EXPECT_NEAR(inkOf(*field).centre().y, 30, 3);

    field->setScale(6);
    // The result is in bitmap pixels, already multiplied by 6, so it serves as stage coordinates
    // below. INK must turn to RED between two pixels left of the stem's edge and one pixel right
    // of it, which leaves no room for a wide blur.
    const Rect stem = inkOf(*field, 6);
    const auto y = static_cast<int>(stem.centre().y);
    EXPECT_THAT(pixel(static_cast<int>(stem.left()) + 1, y), isColor(RED));
    EXPECT_THAT(pixel(static_cast<int>(stem.left()) - 2, y), isColor(INK));
}

TEST_F(Text, WrapsAtSpacesAndShrinksToFit) {
    TextField field(70, 40, "build paint race fly", {.size = 20});
    EXPECT_GT(field.numLines(), 1);
    EXPECT_LE(inkOf(field).right(), 70);
    // The text has to overflow at its full size first, or the checks after shrinking would prove
    // nothing.
    EXPECT_TRUE(field.overflows());
    field.setShrinksToFit(true);
    EXPECT_FALSE(field.overflows());
    EXPECT_LE(inkOf(field).bottom(), 40);

    // A box without width puts each letter on a line of its own, and the empty line counts too: a,
    // b, nothing, c, d.
    EXPECT_EQ(TextField(0, 0, "ab\n\ncd").numLines(), 5);
}

TEST_F(Text, KnowsWhereItsLettersLeaveInk) {
    for (const auto& [text, align] : {std::pair{"SHOP\nSpend your coins.\n ", HAlign::Center},
                                      {"\u00c9gy, j\u00f3", HAlign::Left},
                                      {"\u0644\u0642\u062f \u0641\u0632\u062a", HAlign::Right}}) {
        SCOPED_TRACE(text);
        TextField field(300, 10, text, TextFormat{.size = 24, .letterSpacing = -2.5, .leading = -15, .align = align});
        field.setAutoSize(TextField::AutoSize::Vertical);
        // The low threshold of 0x20 lets the faint rims of the letters count, which the default of
        // 0xC0 would leave out.
        const Rect drawn = inkOf(field, 1, 0x20);
        const Rect known = *field.inkBounds();
        EXPECT_NEAR(known.x, drawn.x, 1.5);
        EXPECT_NEAR(known.right(), drawn.right(), 1.5);
        EXPECT_NEAR(known.y, drawn.y, 1.5);
        EXPECT_NEAR(known.bottom(), drawn.bottom(), 1.5);
    }
    // Spaces and line breaks leave no ink, so there are no bounds at all rather than an empty
    // rectangle.
    EXPECT_FALSE(TextField(100, 30, "  \n ").inkBounds());
}

TEST_F(Text, IsDrawnOnlyWhereItsLettersLeaveInkAndLooksTheSame) {
    stage.setColor(0x203040);
    stage.add<TextField>(512, 384, "i          i\n\n\ni          i", TextFormat{.size = 60, .color = 0xFFE080});
    Renderer& renderer = Renderer::inst();
    const auto frame = [&](bool once) {
        renderer.setWay(once ? Renderer::Way::Once : Renderer::Way::Whole);
        renderer.redrawWhole();
        return runtime.screenshot();
    };
    // Has to be switched on before the two frames below, as their counts are compared afterwards.
    renderer.setCountingPixels(true);
    EXPECT_EQ(frame(true), frame(false));
    // Most of the text's picture lies between its letters.
    EXPECT_GT(renderer.plainCounts().clear, 0.25);
    // If 0.4 is counted as clear for the plain way, the other way must stay below 0.2.
    EXPECT_LT(renderer.onceCounts().clear, renderer.plainCounts().clear * 0.5);
}

// The picture made at 1 still serves at 1.05 and 1.1, so those frames differ from a new text's. At
// 1.5 a new picture is made, which serves at 1.4 until the scale has stayed the same for a step.
// The last row changes the scale with no step after it, and is expected to be sharp as well.
TEST_F(Text, KeepsItsPictureWhileItsScaleChangesAndIsSharpOnceItRests) {
    Renderer::inst().setCheckingFrames(true);
    const auto place = [](Node& field, double scale) {
        field.setScale(scale);
        field.setPosition(20, 20);
    };
    const auto field = stage.add<TextField>(300, 60, "Bounce!", TextFormat{.size = 30, .color = 0xFFE080});
    // Steps before the frame; whether the frame shows what a text made at that scale shows.
    const std::array<std::tuple<double, int, bool>, 8> frames{{{1, 1, true},
                                                               {1.05, 1, false},
                                                               {1.1, 1, false},
                                                               {1.5, 1, true},  // too far from its picture's scale
                                                               {1.4, 1, false},
                                                               {1.4, 1, true},  // rested for a step
                                                               {1.3, 10, true},
                                                               {1.25, 0, true}}};
    for (const auto& [scale, steps, sharp] : frames) {
        SCOPED_TRACE(scale);
        place(*field, scale);
        for (int step = 0; step < steps; ++step) runtime.step();
        // Taken before the field is hidden and a new one put in the same place; disposing the new
        // one and showing the old one again readies the stage for the next row.
        const Picture shown = runtime.screenshot();

        field->setVisible(false);
        const auto fresh = stage.add<TextField>(300, 60, field->text(), field->format());
        place(*fresh, scale);
        EXPECT_EQ(runtime.screenshot() == shown, sharp);
        fresh->dispose();
        field->setVisible(true);
    }
    // Without this an empty log would also pass if no frame had been checked.
    EXPECT_GT(Renderer::inst().checkedFrames(), 0);
    EXPECT_THAT(logged.errors(), testing::IsEmpty());
}

TEST_F(Text, ArabicJoinsAndTakesNoLetterSpacing) {
    const auto width = [](const char* text, double spacing) {
        return TextField(400, 50, text, {.size = 20, .letterSpacing = spacing}).textWidth();
    };
    // Joined letters are narrower than three separate ones, here by more than a tenth.
    EXPECT_LT(width("سسس", 0), 3 * width("س", 0) * 0.9);
    EXPECT_EQ(width("سسس", 5), width("سسس", 0));
    // The tolerance accepts spacing between the letters only, 2 * 5 = 10, as well as spacing after
    // each letter, 3 * 5 = 15.
    EXPECT_NEAR(width("car", 5) - width("car", 0), 15, 5.01);
}

TEST_F(Text, BrokenBytesAndAbsurdSizesAreDrawnWithoutHarm) {
    // In UTF-8 the byte FF never occurs, and C3 needs a continuation byte, where a space follows
    // here. The space also ends the hex escape, which would otherwise take in the b.
    for (const double size : {0.0, -5.0, 0.01, 3000.0, 16e6})
        stage.add<TextField>(100, 100, "a\xff\xc3 b", TextFormat{.size = size});
    runtime.draw();
    EXPECT_EQ(toUpper("é\xff"), "É\uFFFD");
}

TEST_F(Text, OnlyATapOnALinkReportsIt) {
    const auto field = clipLayer().add<TextField>(400, 50, "", TextFormat{.size = 20});
    field->setHtmlText("Lisez &amp; évitez <u><a href='event:terms'>ceci</a></u> <b>ici");
    EXPECT_EQ(field->text(), "Lisez & évitez ceci ici");
    std::string followed;
    // Listening on the layer, not on the field, shows that the event reaches the parent. Names are
    // appended, so a second report would give "termsterms".
    clipLayer().addEventListener(TextField::LINK, &stage, [&](const std::string& name) { followed += name; });
    tap({10, 15});
    tap(field->linkBounds().centre());
    tap({field->linkBounds().right() + 10, 15});
    EXPECT_EQ(followed, "terms");
}

TEST_F(Text, ABitmapFontPlacesItsCharactersWithKerning) {
    const XmlNode xml = XmlNode::parse(R"(<font><info size="10"/><common lineHeight="10" base="10"/>
        <chars><char id="65" width="10" height="10" xadvance="20"/><char id="66" x="10" width="10" height="10"/></chars>
        <kernings><kerning first="65" second="66" amount="-5"/></kernings></font>)",
                                       "blocks.fnt");
    Fonts::inst().registerBitmapFont("blocks", Texture(blocks({{RED, GREEN}}, 10)), xml);
    // The font's size is 10, so at 20 all its measures double. A covers 0 to 20, and B starts at
    // (20 - 5) * 2 = 30. Pixel 27 lies in the gap, and 36 is green only with the kerning, as B
    // would otherwise start at 40.
    const auto field = stage.add<TextField>(200, 50, "AB?", TextFormat{.font = "blocks", .size = 20, .color = WHITE});
    EXPECT_THAT(pixel(10, 10), isColor(RED));
    EXPECT_THAT(pixel(27, 10), isColor(INK));
    EXPECT_THAT(pixel(36, 10), isColor(GREEN));
}

TEST_F(Text, TypingGoesToTheBoxLastTappedAndTheKeyboardGoesWithIt) {
    const auto one = stage.add<TextInput>(100, 30);
    const auto other = clipLayer().add<TextInput>(100, 30);
    other->setY(100);
    tap({5, 5});
    // The backspace must remove the whole é, which is two bytes in UTF-8; the b then follows the
    // a.
    for (const char* typed : {"aé", "\b", "b"}) runtime.type(typed);
    tap({5, 105});
    runtime.type("c");
    EXPECT_EQ(one->text(), "ab");
    EXPECT_EQ(other->text(), "c");

    // This box was the last one tapped. If it still took the back key after being disposed, the
    // listener below would not hear it.
    other->dispose();
    bool wentBack = false;
    Device::inst().addEventListener(Device::BACK_KEY, &stage, [&] { wentBack = true; });
    runtime.pressBack();
    EXPECT_TRUE(wentBack);
}

}  // namespace

}  // namespace tests
