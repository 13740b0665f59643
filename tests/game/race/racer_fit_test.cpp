#include <gmock/gmock.h>

#include <set>

#include "tests/game/ink.h"
#include "tests/game/race/race_test.h"

namespace tests {
namespace {

class RacerFit : public RaceTest {
protected:
    /// Puts every racer of the race on the ground of `lane`, where the race starts.
    void standIn(int lane) {
        for (const auto& racer : race().soapBoxes()) {
            racer->lane = lane;
            racer->setY(racerY(lane));
        }
    }

    /// The racers that the stage does not show whole.
    std::set<std::string> cutOff() const {
        std::set<std::string> cut;
        const Rect stage{0, 0, player.stageSize().x, player.stageSize().y};
        for (const auto& racer : race().soapBoxes()) {
            const std::optional<Rect> ink = inkOnStage(*racer);
            const Rect drawn = ink.value_or(Rect{});
            if (!ink || drawn.united(stage) != stage)
                cut.insert(fmt::format("{} at {:.1f}, {:.1f}, {:.1f}, {:.1f}", racer->progressInfo().id, drawn.x,
                                       drawn.y, drawn.right(), drawn.bottom()));
        }
        return cut;
    }

    /// The body, the driver and the wheels, each as the racer draws it.
    static std::vector<Matrix> pieces(const SoapBox& racer) {
        std::vector<Matrix> placed;
        for (const auto& piece : dynamic_cast<const Container&>(*racer.children().front()).children())
            placed.push_back(piece->matrixTo(&racer));
        return placed;
    }
};

TEST_F(RacerFit, EveryRacerStandsWholeOnTheScreenInEveryLane) {
    for (const Size size : {Size{1024, 768}, Size{1366, 768}, Size{2400, 1080}}) {
        player.restart(size);
        std::set<std::string> opponents;
        for (const std::string_view character : ApplicationStatics::CHARACTERS) {
            saveCar(0, std::string(character));
            enter(HARD);
            for (const auto& racer : race().soapBoxes()) opponents.insert(racer->progressInfo().id);
            for (int lane = 0; lane < LANE_COUNT; ++lane) {
                SCOPED_TRACE(fmt::format("{}x{}, {} in lane {}", size.width, size.height, character, lane));
                standIn(lane);
                EXPECT_THAT(cutOff(), testing::IsEmpty());
            }
        }
        EXPECT_THAT(SoapBox::opponents(), testing::IsSubsetOf(opponents));
    }
}

TEST_F(RacerFit, ARacerIsDrawnAtItsOwnSizeInEveryLaneAndThroughItsJump) {
    enter(HARD);
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        standIn(lane);
        for (const auto& racer : race().soapBoxes()) {
            SCOPED_TRACE(fmt::format("{} in lane {}", racer->progressInfo().id, lane));
            const std::vector<Matrix> standing = pieces(*racer);
            ASSERT_GE(standing.size(), 4u);  // a body, a driver and at least two wheels
            for (size_t i = 0; i < standing.size(); ++i) {
                const double bodyScale = i == 0 && racer->isUser() ? 0.3 : 1;  // only the saved picture is scaled
                EXPECT_DOUBLE_EQ(standing[i].a, bodyScale);
                EXPECT_DOUBLE_EQ(standing[i].d, bodyScale);
            }

            // 10 up, then 0.7 of the last step, until a step would be less than 0.1; then down the same way.
            ASSERT_TRUE(racer->jump());
            double highest = 0, steepest = 0;
            while (racer->jumping()) {
                racer->advanceTime(0);
                const double lift = racerY(lane) - racer->y();
                EXPECT_NEAR(racer->degrees(), -lift * 0.5, 1e-9);
                EXPECT_EQ(pieces(*racer), standing);
                highest = std::max(highest, lift);
                steepest = std::min(steepest, racer->degrees());
            }
            EXPECT_NEAR(highest, 10 * (1 - std::pow(0.7, 13)) / 0.3, 1e-9);
            EXPECT_NEAR(steepest, -highest * 0.5, 1e-9);
            EXPECT_EQ(racer->y(), racerY(lane));
            EXPECT_EQ(racer->degrees(), 0);
        }
    }
}

}  // namespace
}  // namespace tests
