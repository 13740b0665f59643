/*
 * Checks Runs, an ordered set of pixel intervals that take in their left edge and leave out their
 * right, so that 0 to 10 and 10 to 20 touch without sharing a pixel. add() and takeAway() change a
 * set in place with the help of a scratch set from the caller, while append() gathers runs that
 * settle() then sorts and joins. Results are compared as lists from left to right, so a wrong
 * order fails as surely as a wrong edge.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/render/runs.h"

namespace tests {
namespace {

using namespace platform;

std::vector<platform::Run> all(const Runs& runs) { return {runs.begin(), runs.end()}; }

TEST(Runs, AddJoiningWhatOverlapsOrTouchesAndTakeAwayEveryPixelTaken) {
    struct Case {
        Runs one, other;
        std::vector<platform::Run> added, takenAway;
    };
    for (const auto& [one, other, added, takenAway] : std::initializer_list<Case>{
             {{{0, 10}}, {}, {{0, 10}}, {{0, 10}}},
             {{}, {{0, 10}}, {{0, 10}}, {}},
             {{{0, 10}}, {{10, 20}}, {{0, 20}}, {{0, 10}}},  // touching
             {{{0, 10}}, {{11, 20}}, {{0, 10}, {11, 20}}, {{0, 10}}},
             {{{0, 10}, {20, 30}}, {{5, 25}}, {{0, 30}}, {{0, 5}, {25, 30}}},
             {{{0, 30}}, {{5, 10}, {15, 20}}, {{0, 30}}, {{0, 5}, {10, 15}, {20, 30}}},
             {{{5, 10}}, {{0, 30}}, {{0, 30}}, {}},
             {{{0, 10}, {20, 30}, {40, 50}}, {{20, 30}}, {{0, 10}, {20, 30}, {40, 50}}, {{0, 10}, {40, 50}}},
         }) {
        // One scratch serves both operations, so what add() leaves in it must not show up in the
        // result of takeAway().
        Runs scratch;
        Runs sum = one;
        sum.add(other, scratch);
        EXPECT_THAT(all(sum), testing::ElementsAreArray(added));
        Runs rest = one;
        rest.takeAway(other, scratch);
        EXPECT_THAT(all(rest), testing::ElementsAreArray(takenAway));
    }
}

TEST(Runs, HoldARunOnlyWhereOneOfThemHoldsAllOfIt) {
    // The list constructor joins nothing, so 5 to 15 is not held although the first two runs cover
    // its pixels between them.
    const Runs runs{{0, 10}, {10, 20}, {30, 40}};  // the first two as they were put, apart
    for (const auto& [left, right, held] : std::initializer_list<std::tuple<int, int, bool>>{{0, 10, true},
                                                                                             {2, 8, true},
                                                                                             {30, 40, true},
                                                                                             {5, 15, false},
                                                                                             {25, 35, false},
                                                                                             {40, 41, false},
                                                                                             {-1, 5, false}}) {
        EXPECT_EQ(runs.hold(left, right), held) << left << " to " << right;
    }
    EXPECT_FALSE(Runs{}.hold(0, 1));
}

TEST(Runs, SettleInOrderAndJoinThoseALittleApart) {
    Runs runs;
    for (const platform::Run run : {platform::Run{40, 50}, {30, 42}, {10, 20}, {0, 4}})
        runs.append(run);  // from right to left
    runs.settle(true);
    EXPECT_THAT(all(runs), testing::ElementsAre(platform::Run{0, 4}, platform::Run{10, 20}, platform::Run{30, 50}));
    runs.append({50, 60});  // touching the last
    EXPECT_THAT(all(runs), testing::ElementsAre(platform::Run{0, 4}, platform::Run{10, 20}, platform::Run{30, 60}));
    // The gaps are 6 (4 to 10) and 10 (20 to 30). The limit is inclusive: 6 closes just the first,
    // and 10 then closes the second.
    runs.joinWithin(6);
    EXPECT_THAT(all(runs), testing::ElementsAre(platform::Run{0, 20}, platform::Run{30, 60}));
    runs.joinWithin(10);
    EXPECT_THAT(all(runs), testing::ElementsAre(platform::Run{0, 60}));
}

}  // namespace
}  // namespace tests
