#include <gtest/gtest.h>

#include "game/screens/common/character_appearance.h"
#include "game/screens/make/make.h"
#include "tools/play/builder.h"

namespace {

using namespace play;
using App = ApplicationStatics;

constexpr std::array CORNER_BUTTONS{"home", "settings", "back", "next", "done"};

/// The workshop at one shape of screen.
class WorkshopLayout : public testing::TestWithParam<Size> {
protected:
    WorkshopLayout() { CustomUserData::inst().appAccepted(); }

    /// What the given test finds wrong with the buttons in the corners that are shown now, if anything.
    std::string coveredCorner(const Rect& area, std::string_view what) const {
        for (const char* name : CORNER_BUTTONS) {
            const Node* button = player.find(name);
            if (button && button->globalBounds().intersects(area)) return fmt::format("{} meets {}", what, name);
        }
        return {};
    }

    const Container& peekers() const {
        for (const auto& child : player.currentScreen().children()) {
            if (const auto* make = dynamic_cast<const workshop::Make*>(child.get())) {
                for (const auto& part : make->children())
                    if (const auto* peekers = dynamic_cast<const CharacterAppearance*>(part.get())) return *peekers;
            }
        }
        throw Error("the workshop has no peeking characters");
    }

    Player player{{.size = GetParam(), .seed = 7}};
    Builder builder{player};
};

TEST_P(WorkshopLayout, NoPeekingCharacterMeetsACornerButton) {
    constexpr double WATCHED_SECONDS = 24;
    for (const std::string_view character : App::CHARACTERS) {
        App::inst().CURRENT_CHARACTER = character;
        player.goTo("make");
        builder.chooseBody(1);  // so that Next shows too
        int peeks = 0;
        for (int frame = 0; frame < WATCHED_SECONDS * FRAME_RATE; ++frame) {
            player.wait(STEP_SECONDS);
            for (const auto& peeker : peekers().children()) {
                if (!peeker->visible()) continue;
                peeks += frame % FRAME_RATE == 0;
                const std::string fault = coveredCorner(peeker->globalBounds(), character);
                ASSERT_EQ(fault, "");
            }
        }
        const bool peeksIn = character == "grumbo" || character == "wobrick" || character == "nibbet" ||
                             character == "hopwell" || character == "twirlmoss" || character == "flipmoss";
        EXPECT_EQ(peeks > 0, peeksIn) << character;
    }
}

TEST_P(WorkshopLayout, EachRackComesDownClearOfTheCorners) {
    constexpr double LEAST_GAP = 4;
    const auto clear = [&](const std::string& name) {
        const Rect frame = dynamic_cast<const Container&>(player.get(name + "/rack")).childAt(0)->globalBounds();
        EXPECT_EQ(coveredCorner(frame.inflated(LEAST_GAP, 0), name), "");
    };
    const auto settled = [&](const std::string& name) {
        builder.awaitRack(name);
        clear(name);
    };
    player.goTo("make");
    builder.chooseBody(1);
    clear("BodyRack");
    builder.next();
    settled("WheelRack");
    builder.fitWheels();
    builder.next();
    settled("PaintCanRack");
    builder.paint();
    builder.next();
    settled("StickerRack");
    builder.stick();
    builder.next();
    settled("AccessoryRack");
    player.tap("back");
    settled("StickerRack");
}

INSTANTIATE_TEST_SUITE_P(Workshop, WorkshopLayout, testing::Values(Size{1024, 768}, Size{1366, 768}, Size{2400, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
