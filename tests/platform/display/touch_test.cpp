/*
 * Checks which node hears a touch, and in which phases. Touches are fed in through the runtime or
 * as whole taps, and pads on the stage write the phases they hear into first or second. Most tests
 * compare these lists, which shows both touches that arrived and touches that went elsewhere.
 */
#include "platform/core/error.h"
#include "platform/device/device.h"
#include "platform/display/quad.h"
#include "platform/widgets/button.h"
#include "tests/support/headless.h"
#include "tests/support/pictures.h"

namespace tests {
namespace {

using namespace platform;
using enum TouchPhase;
using testing::ElementsAre;

class Touching : public Headless {
protected:
    Touching() { stage.setMultitouch(true); }

    /// A square of 50 units that notes the phases of its touches.
    std::shared_ptr<Quad> addPad(std::vector<TouchPhase>& phases, double x = 0) {
        auto pad = stage.add<Quad>(50, 50);
        pad->setX(x);
        // The stage owns the listener, and phases is held by reference, so the vector has to
        // outlive the pad's touches.
        pad->addEventListener(TOUCH, &stage, [&phases](const Touch& touch) { phases.push_back(touch.phase); });
        return pad;
    }

    std::vector<TouchPhase> first, second;
};

TEST_F(Touching, EachFingerStaysWithWhatItBeganOn) {
    addPad(first);
    addPad(second, 100);
    runtime.touch(1, Began, {10, 10});
    runtime.touch(2, Began, {110, 10});
    // Finger 1 is now over the second pad, but its phases still go to the first. The repeated end
    // below finds no touch and is ignored.
    runtime.touch(1, Moved, {110, 10});
    runtime.touch(1, Ended, {110, 10});
    runtime.touch(1, Ended, {110, 10});
    EXPECT_THAT(first, ElementsAre(Began, Moved, Ended));
    EXPECT_THAT(second, ElementsAre(Began));
}

TEST_F(Touching, TheClearTakeTouchesAndTheHiddenDoNotThoughBothAreMeasured) {
    addPad(first)->setAlpha(0);
    // This pad and the two after it lie above the first and would take the tap if they could. It
    // spans 5 to 55 and, though hidden, sets the measured width of 55.
    addPad(second, 5)->setVisible(false);
    addPad(second)->setTouchable(false);
    addPad(second)->setScale(0);
    tap({10, 10});
    EXPECT_THAT(first, ElementsAre(Began, Ended));
    EXPECT_THAT(second, ElementsAre());
    EXPECT_EQ(stage.localBounds().width, 55);
}

TEST_F(Touching, ATouchMayEndInTheBarsButCannotBeginThere) {
    // Spans -25 to 25, so the tap at -10 is over the pad but outside the stage.
    addPad(first, -25);
    tap({-10, 10});
    EXPECT_THAT(first, ElementsAre());
    runtime.touch(1, Began, {10, 10});
    runtime.touch(1, Ended, {-10, 10});
    EXPECT_THAT(first, ElementsAre(Began, Ended));
}

TEST_F(Touching, AClipIsTappedAndTheStageBeneathHearsUnlessItIsSwallowed) {
    addPad(first);
    const auto clip = clipLayer().add<Quad>(50, 50);
    int taps = 0;
    clip->addEventListener(POINTER_TAP, &stage, [&] { ++taps; });
    tap({10, 10});
    clip->setSwallowsTouches(true);
    tap({10, 10});
    // A press that begins beside the clip and ends on it is no tap, so the count stays at 2.
    runtime.touch(0, Began, {90, 10});
    runtime.touch(0, Ended, {10, 10});
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(first, ElementsAre(Began, Ended));
}

TEST_F(Touching, TheStageHearsATouchOutAfterItsTargetIsDisposedOf) {
    Node* pad = addPad(first).get();
    // Added after the pad's own listener, so Began is noted before the pad goes. The stage must
    // still hear the end of that touch.
    pad->addEventListener(TOUCH, pad, [pad] { pad->dispose(); });
    stage.addEventListener(TOUCH, &stage, [this](const Touch& touch) { second.push_back(touch.phase); });
    tap({10, 10});
    EXPECT_THAT(first, ElementsAre(Began));
    EXPECT_THAT(second, ElementsAre(Began, Ended));
}

TEST_F(Touching, DeactivationCutsTouchesOffAndTakesTurnsWithActivation) {
    addPad(first);
    std::string turns;
    Device::inst().addEventListener(Device::ACTIVATE, &stage, [&] { turns += 'a'; });
    Device::inst().addEventListener(Device::DEACTIVATE, &stage, [&] { turns += 'd'; });
    runtime.touch(0, Began, {10, 10});
    // The runtime starts active, so the first true changes nothing, and the second false is no new
    // turn. The touch is cancelled here, which is why its end further down goes unheard.
    for (const bool active : {true, false, false}) runtime.setActive(active);
    tap({10, 10});
    for (const bool active : {true, true}) runtime.setActive(active);
    runtime.touch(0, Ended, {10, 10});
    EXPECT_THAT(first, ElementsAre(Began, Cancelled));
    EXPECT_EQ(turns, "da");
}

TEST_F(Touching, AButtonFiresOnceForAPressThatEndsNearIt) {
    const auto button = stage.add<Button>(Texture(blocks({{RED}}, 50)));
    int fired = 0;
    stage.addEventListener(Button::TRIGGERED, &stage, [&] { ++fired; });
    const auto fires = [&](
                           TouchPhase end, double x, const std::function<void()>& meanwhile = [] {}) {
        runtime.touch(1, Began, {1, 1});
        meanwhile();
        runtime.touch(1, end, {x, 1});
        // Returns the count and clears it for the next press.
        return std::exchange(fired, 0);
    };
    // The button is 50 wide: ending 10 units beyond its edge still fires, 150 beyond does not.
    EXPECT_EQ(fires(Ended, 60), 1);
    EXPECT_EQ(fires(Ended, 200), 0);
    EXPECT_EQ(fires(Cancelled, 1), 0);
    // Another tap during the press must not add a second firing.
    EXPECT_EQ(fires(Ended, 1, [&] { tap({5, 5}); }), 1);
    EXPECT_EQ(fires(Ended, 1, [&] { button->setEnabled(false); }), 0);
    // Enabled again, so that the next press fails only because the button is hidden.
    button->setEnabled(true);
    EXPECT_EQ(fires(Ended, 1, [&] { button->setVisible(false); }), 0);
}

TEST_F(Touching, TouchesAndBoundsFollowTurnedAndMirroredAncestors) {
    const auto arm = stage.add<Container>();
    const auto pad = arm->addChild(addPad(first, 100));
    // With the quarter turn, a point (x, y) in the arm lies at (200 - y, x) on the stage. The
    // mirrored pad covers y from -20 to 0, hence 200 to 220 across and 100 to 150 down.
    arm->setPosition(200, 0);
    arm->setDegrees(90);
    pad->setScaleY(-1);
    pad->setHeight(20);
    EXPECT_NEAR(pad->globalBounds().right(), 220, 1e-9);
    tap({210, 120});
    tap({190, 120});
    EXPECT_THAT(first, ElementsAre(Began, Ended));
    // The arm cannot go beneath its own child, which would close the tree into a ring.
    EXPECT_THROW(arm->add<Container>()->addChild(arm), Error);
}

}  // namespace

}  // namespace tests
