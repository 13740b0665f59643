#include <gmock/gmock.h>

#include <set>

#include "tests/game/race/race_test.h"

namespace tests {
namespace {

class RacerFit : public RaceTest {
protected:
    /// Every racer in `lane` where the race starts, standing and then through a whole jump. Answers the racers that
    /// left the stage.
    std::set<std::string> leaveTheStage(int lane) {
        std::set<std::string> cut;
        const Rect stage{0, 0, player.stageSize().x, player.stageSize().y};
        const auto look = [&] {
            for (const auto& racer : race().soapBoxes()) {
                const Rect drawn = racer->globalBounds();
                if (drawn.united(stage) != stage)
                    cut.insert(fmt::format("{} at {:.1f}, {:.1f}, {:.1f}, {:.1f}", racer->progressInfo().id, drawn.x,
                                           drawn.y, drawn.right(), drawn.bottom()));
            }
        };
        for (const auto& racer : race().soapBoxes()) {
            racer->lane = lane;
            racer->setY(racerY(lane));
            racer->fitPicture();
        }
        look();
        for (const auto& racer : race().soapBoxes()) EXPECT_TRUE(racer->jump());
        while (std::ranges::any_of(race().soapBoxes(), &SoapBox::jumping)) {
            for (const auto& racer : race().soapBoxes()) racer->advanceTime(0);  // up, and no further along
            player.wait(STEP_SECONDS);                                           // the drivers' movements
            look();
        }
        return cut;
    }
};

TEST_F(RacerFit, EveryRacerStaysOnTheScreenInEveryLaneAndJump) {
    for (const Size size : {Size{1024, 768}, Size{1366, 768}, Size{2400, 1080}}) {
        player.restart(size);
        std::set<std::string> opponents;
        for (const std::string_view character : ApplicationStatics::CHARACTERS) {
            saveCar(0, std::string(character));
            enter(HARD);
            for (const auto& racer : race().soapBoxes()) opponents.insert(racer->progressInfo().id);
            for (int lane = 0; lane < LANE_COUNT; ++lane) {
                SCOPED_TRACE(fmt::format("{}x{}, {} in lane {}", size.width, size.height, character, lane));
                EXPECT_THAT(leaveTheStage(lane), testing::IsEmpty());
            }
        }
        EXPECT_THAT(SoapBox::opponents(), testing::IsSubsetOf(opponents));
    }
}

}  // namespace
}  // namespace tests
