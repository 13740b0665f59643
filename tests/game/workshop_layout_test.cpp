/*
 * Checks at three screen shapes that what moves into the workshop stays clear of the buttons in
 * its corners. Characters are tested picture by picture on each frame of their peek, racks by
 * their frame once they have come down. Both go through coveredCorner(), which looks only at the
 * buttons that are shown at that moment. The live objects are found by type, so the make screen
 * has to be open before workshop() or peekers() is called.
 */
#include <gtest/gtest.h>

#include <algorithm>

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
    // The members below are built before this body runs, so the player already exists when the
    // flag is set, and no screen has been asked for yet.
    WorkshopLayout() { CustomUserData::inst().appAccepted(); }

    /// What the given test finds wrong with the buttons in the corners that are shown now, if anything.
    std::string coveredCorner(const Rect& area, std::string_view what) const {
        // An empty result means that the area is clear. The first button that is met is reported
        // and the others are not looked at.
        for (const char* name : CORNER_BUTTONS) {
            const Node* button = player.find(name);
            if (button && button->globalBounds().intersects(area)) return fmt::format("{} meets {}", what, name);
        }
        return {};
    }

    /// Where each picture of the figure is drawn, as far as it lies on the screen.
    std::vector<Rect> onScreen(const Node& figure) const {
        // Goes down to the leaves, because the bounds of a group also span the gaps between its
        // pictures and would meet a button where nothing is drawn. Hidden children are passed
        // over, and a container without children is measured like a picture. A piece from x -50 to
        // 20 counts as 0 to 20, and one that is wholly outside is dropped.
        std::vector<Rect> pieces;
        const auto* group = dynamic_cast<const Container*>(&figure);
        if (group && group->numChildren() > 0) {
            for (const auto& child : group->children()) {
                if (!child->visible()) continue;
                const std::vector<Rect> more = onScreen(*child);
                pieces.insert(pieces.end(), more.begin(), more.end());
            }
        } else if (const Rect piece =
                       figure.globalBounds().intersection({0, 0, player.stageSize().x, player.stageSize().y});
                   piece.width > 0 && piece.height > 0) {
            pieces.push_back(piece);
        }
        return pieces;
    }

    // Looks only at the direct children of the screen, and throws when there is no workshop, so
    // callers need no check of their own.
    workshop::Make& workshop() const {
        for (const auto& child : player.currentScreen().children())
            if (auto* make = dynamic_cast<workshop::Make*>(child.get())) return *make;
        throw Error("no workshop is open");
    }

    CharacterAppearance& peekers() const {
        for (const auto& part : workshop().children())
            if (auto* peekers = dynamic_cast<CharacterAppearance*>(part.get())) return *peekers;
        throw Error("the workshop has no peeking characters");
    }

    // Has to stay above builder, which is made from it: members are built in the order of their
    // declaration and destroyed in reverse.
    Player player{{.size = GetParam(), .seed = 7}};
    Builder builder{player};
};

TEST_P(WorkshopLayout, NoPeekingCharacterMeetsACornerButton) {
    constexpr double NOWHERE = -1000;
    constexpr double FARTHEST = 75;  // from the middle of the edge
    constexpr int MOVEMENT_FRAMES = 190;
    constexpr double LONGEST_WAIT = 7;
    player.goTo("make");
    builder.chooseBody(1);
    player.untilShown("next");
    // Back stands in the other corner on the later steps.
    workshop::Make& make = workshop();
    // Taken from the children and not through player.find(), so that its corner is kept clear even
    // while the button is not shown.
    const auto back = std::ranges::find(make.children(), std::string("back"), &Node::name);
    ASSERT_NE(back, make.children().end());
    const Rect backCorner = (*back)->globalBounds();

    CharacterAppearance& characters = peekers();
    const double middle = player.stageSize().y / 2;
    for (const std::string_view character : App::CHARACTERS) {
        characters.showCharacter(std::string(character));
        int peeks = 0;
        // At either edge, as high and as low as it may peek in.
        for (const double offset : {-FARTHEST, -FARTHEST, FARTHEST, FARTHEST}) {
            // The far height serves as a mark. If the last child still has it after the long step,
            // no new character came, and the loop ends without counting a peek.
            for (const auto& earlier : characters.children()) earlier->setY(NOWHERE);
            // A single step as long as the longest pause, so a character that peeks at all is
            // there when it returns.
            characters.advanceTime(LONGEST_WAIT);
            if (characters.numChildren() == 0 || characters.childAt(characters.numChildren() - 1)->y() == NOWHERE)
                break;
            ++peeks;
            Node& peeking = *characters.childAt(characters.numChildren() - 1);
            // Replaces the height that was drawn by chance with the extreme one. On a stage 384
            // high the middle is 192, which gives 117 and 267.
            peeking.setY(middle + offset);
            for (int frame = 0; frame < MOVEMENT_FRAMES; ++frame) {
                // Looked at on each frame, since a character may cross a button on its way and be
                // clear of it where it stops.
                player.wait(STEP_SECONDS);
                for (const Rect& piece : onScreen(peeking)) {
                    ASSERT_EQ(coveredCorner(piece, character), "") << "at " << offset;
                    ASSERT_FALSE(piece.intersects(backCorner)) << character << " meets back at " << offset;
                }
            }
        }
        // The characters not named here have to leave peeks at 0, so one that starts or ceases to
        // peek fails too.
        const bool peeksIn = character == "grumbo" || character == "wobrick" || character == "nibbet" ||
                             character == "hopwell" || character == "twirlmoss" || character == "flipmoss";
        EXPECT_EQ(peeks > 0, peeksIn) << character;
        characters.hideCharacter(true);
    }
}

TEST_P(WorkshopLayout, APeekComesAnywhereAlongTheMiddleOfTheEdge) {
    constexpr int PEEKS = 200;
    player.goTo("make");
    CharacterAppearance& characters = peekers();
    characters.showCharacter(App::CHARACTER_GRUMBO);
    const double middle = player.stageSize().y / 2;
    double highest = middle;
    double lowest = middle;
    for (int peek = 0; peek < PEEKS; ++peek) {
        characters.advanceTime(7);
        const double y = characters.childAt(characters.numChildren() - 1)->y();
        ASSERT_GE(y, middle - 75);
        ASSERT_LT(y, middle + 75);
        // y grows downwards, so the highest peek has the smallest value.
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
    }
    // If the heights are spread evenly over the 150 units, one peek in 30 falls in the outermost 5
    // at a given end. 200 peeks then miss that end only about once in a thousand runs.
    EXPECT_LT(highest, middle - 70);
    EXPECT_GT(lowest, middle + 70);
}

TEST_P(WorkshopLayout, EachRackComesDownClearOfTheCorners) {
    constexpr double LEAST_GAP = 4;
    const auto clear = [&](const std::string& name) {
        // The first child of a rack is its frame. It is widened sideways only, so a rack beside a
        // button has to leave a gap, while its height counts as it is.
        const Rect frame = dynamic_cast<const Container&>(player.get(name + "/rack")).childAt(0)->globalBounds();
        EXPECT_EQ(coveredCorner(frame.inflated(LEAST_GAP, 0), name), "");
    };
    const auto settled = [&](const std::string& name) {
        builder.awaitRack(name);
        clear(name);
    };
    player.goTo("make");
    builder.chooseBody(1);
    // No wait is needed here, as chooseBody() has already used this rack.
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
    // Going back brings the sticker rack down a second time, and it has to stop just as clear of
    // the corners.
    player.tap("back");
    settled("StickerRack");
}

INSTANTIATE_TEST_SUITE_P(Workshop, WorkshopLayout, testing::Values(Size{1024, 768}, Size{1366, 768}, Size{2400, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
