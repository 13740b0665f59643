/*
 * Runs sprites on a headless stage, with simulated touches and with time that the tests pass by
 * hand. A test builds its objects, feeds them time or touches where it needs them, and compares
 * what can be seen afterwards: frame numbers, sizes, bounds, heard events or logged errors. Steps
 * within a test depend on their order, since the current frame, the click count and the log of
 * events carry over from one check to the next.
 */
#include "framework/evt/events.h"
#include "framework/motion/spring_in.h"
#include "framework/sprites/asset_creator.h"
#include "framework/sprites/region_sprite.h"
#include "framework/sprites/sprite_button.h"
#include "platform/storage/xml.h"
#include "tests/framework/small_app.h"

namespace tests {
namespace {

using Sprites = Headless;

TEST_F(Sprites, AnAnimationGathersShortStepsAndCarriesItsOvershootRoundALoop) {
    const auto animation = make<Animation>();
    animation->initWithFrames(std::vector(5, Texture(Picture::blank(1, 1))));
    animation->setFps(10);
    animation->loop = true;
    animation->start();
    const auto framesAfter = [&](int steps, double seconds) {
        std::string frames;
        for (; steps > 0; --steps) {
            animation->advanceTime(seconds);
            frames += std::to_string(animation->currentFrame());
        }
        return frames;
    };
    // A frame lasts 0.1 s, so the steps count by their sum: 0.12 s reaches frame 1, 0.20 s frame 2
    // and 0.32 s frame 3.
    EXPECT_EQ(framesAfter(8, 0.04), "00112223");
    // Two frames on from 3 make 5, which comes round to 1: five textures wrap by four. In reverse,
    // 0 is likewise followed by 3.
    EXPECT_EQ(framesAfter(1, 0.2), "1");
    animation->reverse = true;
    EXPECT_EQ(framesAfter(3, 0.1), "032");
}

TEST_F(Sprites, AClipButtonClicksOnlyWhenTheFingerNeverLeftIt) {
    const auto popup = stage.clipLayer().add<Container>();
    const auto button = popup->add<SpriteButton>();
    button->add<Quad>(400, 160, WHITE);
    button->scaleDown();
    int clicks = 0;
    // The listener sits on the popup, so a click counts only if it bubbles up from the button.
    popup->addEventListener(SpriteButton::CLICK, popup.get(), [&] { ++clicks; });

    runtime.touch(0, TouchPhase::Began, {10, 10});
    EXPECT_DOUBLE_EQ(button->width(), 95);
    // The button is 100 wide at rest, so x = 200 is outside it, and coming back before the release
    // does not revive the click.
    runtime.touch(0, TouchPhase::Moved, {200, 10});
    runtime.touch(0, TouchPhase::Moved, {10, 10});
    runtime.touch(0, TouchPhase::Ended, {10, 10});
    EXPECT_EQ(clicks, 0);

    tap({10, 10});
    button->enable(false);
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(button->width(), 100);
}

TEST_F(Sprites, ARegionKeepsItsItemAndTakesTouchesOnlyWhileItListens) {
    const auto item = std::make_shared<const RegionData>(
        XmlNode::parse(R"(<asset type="region" id="door" x="10" y="20" w="50.7" h="30.2"/>)", "region"));
    const auto region = stage.addChild(make<RegionSprite>(item));
    EXPECT_EQ(region->regionData(), item.get());
    EXPECT_EQ(region->name(), "door");
    // Fractions are cut off, not rounded: 50.7 becomes 50.
    EXPECT_EQ(region->rect(), (Rect{10, 20, 50, 30}));
    std::string heard;
    region->addEventListener(Events::EVT_PRESS, region.get(), [&] { heard += "press "; });
    region->addEventListener(Button::TRIGGERED, region.get(), [&] { heard += "triggered "; });
    const auto& quad = *region->children().front();

    region->makeTouchListener();
    region->makeTouchListener();
    tap({30, 30});
    EXPECT_EQ(heard, "press triggered ") << "one listener, however often it is asked for";

    region->removeTouchListener();
    EXPECT_FALSE(region->touchable());
    EXPECT_FALSE(quad.touchable());
    tap({30, 30});
    // Of the two taps since the removal only the one after this call is heard, which adds the
    // second pair of events.
    region->touchEnabled(true);
    EXPECT_TRUE(quad.touchable());
    tap({30, 30});
    EXPECT_EQ(heard, "press triggered press triggered ");

    region->dispose();
    EXPECT_EQ(region->regionData(), nullptr);
    EXPECT_FALSE(region->parent());
}

TEST_F(Sprites, SlicedImagesAreNeverSqueezedAndMissingRegionsAreLogged) {
    using namespace AssetCreator;
    XmlNode xml("TextureAtlas");
    describeRegion(xml, "panel", {0, 0, 120, 40}, {0, 0, 120, 40});
    const auto atlas = make<TextureAtlas>(Texture(Picture::blank(120, 40)), xml);

    // A width of 80 is less than the panel's 120, so 120 stays and an error is logged; the height
    // of 10 is taken.
    EXPECT_EQ(create3SliceImageFromAtlas(atlas, "panel", 40, 100, true, false, 80, 10)->bounds(),
              (Rect{0, 0, 120, 10}));
    EXPECT_EQ(create9SliceImageFromAtlas(atlas, "panel", {40, 40, 400, 80}, true, 200)->bounds(),
              (Rect{-100, -20, 200, 40}));
    EXPECT_FALSE(createImageFromAtlas(nullptr, "panel"));
    EXPECT_FALSE(createButtonFromAtlas(atlas, "lost"));
    // Exactly two errors: the null atlas gives an empty result without logging one.
    EXPECT_THAT(logged.errors(),
                testing::ElementsAre(testing::HasSubstr("minimum width (120)"), testing::HasSubstr("'lost'")));
}

TEST_F(Sprites, APopInGrowsFromATenthAboutItsCentre) {
    const auto panel = stage.add<Quad>(40, 20, WHITE);
    panel->setPosition(100, 50);
    SpringIn spring(*panel, animationClock());
    EXPECT_FALSE(panel->visible());
    // At a tenth the panel is 4 by 2, so keeping its centre moves the corner by (40 - 4) / 2 = 18
    // and (20 - 2) / 2 = 9.
    EXPECT_EQ(panel->position(), (Point{118, 59}));

    spring.start();
    runtime.wait(0.3);
    // Starting again midway goes back to a tenth, and the growth then needs no more than the next
    // 0.45 s.
    spring.start();
    EXPECT_NEAR(panel->width(), 4, 1e-9);
    runtime.wait(0.45);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->bounds(), (Rect{100, 50, 40, 20}));
}

}  // namespace
}  // namespace tests
