/*
 * Tests the rules of movement and collision on racers that are placed by hand. lineUp() puts all
 * four at known lanes, distances and speed, dropOn() lays an item before one of them, and the
 * tests then call MoveManager directly or step a single car. The sounds that the manager announces
 * are gathered as a second witness of what happened, and lineUp() empties them, so it has to come
 * before the deed under test.
 */
#include <gmock/gmock.h>

#include "tests/game/race/race_test.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Movement : public RaceTest {
protected:
    static constexpr double START = 100;

    Movement() {
        // The hardest level, because lineUp() needs four racers.
        enter(HARD);
        manager().addEventListener(ApplicationStatics::PLAY_SOUND, &_ears,
                                   [this](const std::string& id) { sounds.push_back(id); });
        lineUp({0, 1, 2, 3});
    }

    static MoveManager& manager() { return MoveManager::inst(); }

    void lineUp(std::array<int, 4> lanes, std::array<double, 4> ahead = {}) {
        player.wait(1);  // for slides and shakes to end
        for (int i = 0; i < 4; ++i) {
            // Lane and position are separate: the lane is what the rules go by, the position is
            // where the car is drawn, and both have to agree at the start.
            racer(i).lane = lanes[i];
            racer(i).setPosition(START + ahead[i], racerY(lanes[i]));
            racer(i).setSpeed(1);
        }
        // Comes last, since the wait above may still have let something sound.
        sounds.clear();
    }
    std::array<int, 4> lanes() const { return {racer(0).lane, racer(1).lane, racer(2).lane, racer(3).lane}; }

    std::shared_ptr<MoveItem> dropOn(const SoapBox& target, ItemKind kind) {
        auto item = make<MoveItem>(kind, make<Quad>(60, 40), nullptr);
        // Ten ahead of the target is close enough to touch it at once. The height is corrected by
        // `raisedBy`, as some kinds are drawn above their lane.
        item->item->setPosition(target.x() + 10, LANES_Y[target.lane] - rulesOf(kind).raisedBy);
        manager().registerItem(item);
        return item;
    }

    /// Steps the player's car alone until `done`, and answers how many steps that took.
    int stepsUntil(const std::function<bool()>& done) {
        // The limit turns a condition that never comes true into a wrong count instead of an
        // endless loop.
        int steps = 0;
        for (; !done() && steps < 1000; ++steps) racer(0).advanceTime(STEP_SECONDS);
        return steps;
    }

    std::vector<std::string> sounds;

private:
    Object _ears;
};

TEST_F(Movement, ARacerGathersSpeedBoostsAndSettles) {
    SoapBox& car = racer(0);
    car.setSpeed(0);
    EXPECT_EQ(stepsUntil([&] { return car.speed() > 0.9999; }), 91);

    car.boost();
    EXPECT_EQ(stepsUntil([&] { return car.speed() > 3; }), 19);
    EXPECT_EQ(stepsUntil([&] { return car.speed() <= 1; }), 47);
    EXPECT_DOUBLE_EQ(car.distanceTravelled(), car.x() - START);
}

TEST_F(Movement, AJumpDuringASlideLandsOnTheNewLaneWithABoost) {
    // Lane 1 is empty, so the move down meets nobody. The last racer is 100 ahead and thus clear
    // of the one that shares its lane.
    lineUp({0, 2, 3, 3}, {0, 0, 0, 100});
    SoapBox& car = racer(0);
    ASSERT_TRUE(car.jump());
    EXPECT_FALSE(car.jump());
    EXPECT_EQ(stepsUntil([&] { return !car.jumping(); }), 29);

    manager().moveLaneRequest(car, LaneMove::Down);
    // Two steps into the slide, the car is still between the lanes when it jumps.
    player.wait(2 * STEP_SECONDS);
    car.jump();
    stepsUntil([&] { return !car.jumping(); });
    // Compared exactly: the landing has to end the slide, not leave the car a little beside its
    // lane.
    EXPECT_EQ(car.y(), racerY(1));
    EXPECT_EQ(car.rotation(), 0);
    EXPECT_LT(stepsUntil([&] { return car.speed() > 1.5; }), 60);
}

TEST_F(Movement, EachThingOnTheRoadActsOnceOnARacer) {
    const struct {
        ItemKind kind;
        double speedAfter;
        const char* sound;
    } cases[]{{ItemKind::Hay, 0, "impact_hay"},   {ItemKind::Hole, 0.3, "impact_pothole"},
              {ItemKind::Oil, 0.6, "impact_oil"}, {ItemKind::Coin, 1, "coin"},
              {ItemKind::Boost, 1, "boost"},      {ItemKind::Jump, 1, "jump"}};
    for (const auto& [kind, speedAfter, sound] : cases) {
        SCOPED_TRACE(sound);
        lineUp({0, 1, 2, 3});
        const auto item = dropOn(racer(0), kind);  // very likely at the address of the one before
        // The second call finds the car still on the item and must change nothing, or the sound
        // would be heard twice.
        manager().checkCollision();
        manager().checkCollision();
        EXPECT_NEAR(racer(0).speed(), speedAfter, 1e-9);
        EXPECT_EQ(racer(0).shaking(), speedAfter < 1);
        EXPECT_EQ(racer(0).jumping(), kind == ItemKind::Jump);
        EXPECT_THAT(sounds, ElementsAre(sound));
        EXPECT_EQ(racer(1).speed(), 1);
        manager().unregisterItem(*item);
    }
}

TEST_F(Movement, AnOpponentUsesUpHayButNotACoin) {
    dropOn(racer(1), ItemKind::Hay);
    dropOn(racer(1), ItemKind::Coin);
    manager().checkCollision();
    EXPECT_EQ(racer(1).speed(), 0);
    EXPECT_THAT(sounds, IsEmpty());

    // Puts the player where both things were dropped. Its speed stays 1, so the hay is gone, while
    // the sound shows that the coin still lay there.
    lineUp({1, 0, 2, 3});
    manager().checkCollision();
    EXPECT_EQ(racer(0).speed(), 1);
    EXPECT_THAT(sounds, ElementsAre("coin"));
}

TEST_F(Movement, AnOpponentFarAheadMeetsNothingButStumbles) {
    lineUp({0, 1, 2, 3}, {0, 700, 0, 0});
    dropOn(racer(1), ItemKind::Hole);
    manager().checkCollision();
    EXPECT_EQ(racer(1).speed(), 1);
    player.wait(2);
    manager().checkCollision();
    // A hole would have left a speed of 0.3, as in the table above, so the 0 is not the hole's
    // doing.
    EXPECT_EQ(racer(1).speed(), 0);
}

TEST_F(Movement, TheRearCarIsPutBehindTheFrontOneAtItsSpeed) {
    lineUp({1, 1, 2, 3}, {0, 30, 0, 0});
    racer(1).setSpeed(0.4);
    manager().checkCollision();
    // The rear car is set 50 behind the front one: from 100 back to 80, with the other at 130.
    EXPECT_EQ(racer(0).x(), START + 30 - 50);
    EXPECT_EQ(racer(0).speed(), 0.4);
    EXPECT_THAT(sounds, ElementsAre("collision_front"));
}

// Down adds one to the lane, and cars less than 50 apart are in each other's way. In the chain the
// racer pushed into lane 3 fits in, as the one there is 50 ahead. The shared third is pushed by
// two but moves one lane only. In the fourth case the racer at 30 is held by the one at 70, so the
// racer at -30, which had room, stays too. At the edge nothing happens, not even a shake.
TEST_F(Movement, ALaneChangePushesEveryoneInTheWayOrNobody) {
    const struct {
        const char* what;
        std::array<int, 4> before;
        std::array<double, 4> ahead;
        std::array<int, 4> after;
        bool refused;
    } cases[]{
        {"a full row", {0, 1, 2, 3}, {}, {0, 1, 2, 3}, true},
        {"a chain", {0, 1, 2, 3}, {0, 0, 0, 50}, {1, 2, 3, 3}, false},
        {"two that push the same third", {0, 1, 1, 2}, {0, -30, 30, 0}, {1, 2, 2, 3}, false},
        {"two, of which one is held", {1, 2, 2, 3}, {0, -30, 30, 70}, {1, 2, 2, 3}, true},
        {"the edge of the road", {3, 0, 1, 2}, {}, {3, 0, 1, 2}, false},
    };
    for (const auto& [what, before, ahead, after, refused] : cases) {
        SCOPED_TRACE(what);
        lineUp(before, ahead);
        manager().moveLaneRequest(racer(0), LaneMove::Down);
        EXPECT_EQ(lanes(), after);
        EXPECT_EQ(racer(0).shaking(), refused);
        // The bool counts as 0 or 1, so a refusal has to sound exactly once.
        EXPECT_EQ(std::ranges::count(sounds, "collision_side"), refused);
    }
}

TEST_F(Movement, ARefusalInTheMiddleOfASlideLeavesTheRacerInItsLane) {
    lineUp({0, 2, 3, 3}, {0, 0, 0, 100});
    manager().moveLaneRequest(racer(0), LaneMove::Down);
    player.wait(STEP_SECONDS);
    // The racer is already bound for lane 1. From there the way down is blocked, since the car in
    // lane 2 would have to push the one in lane 3.
    manager().moveLaneRequest(racer(0), LaneMove::Down);
    player.wait(1);
    EXPECT_NEAR(racer(0).y(), racerY(1), 2);
}

}  // namespace
}  // namespace tests
