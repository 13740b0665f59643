/*
 * Checks that a random run can be repeated: two players with the same seed, each on its own copy
 * of a prepared save, have to give the same output and leave the save untouched.
 */
#include "tools/play/monkey.h"

#include <gmock/gmock.h>

#include <sstream>

#include "game/data/custom_user_data.h"
#include "platform/storage/files.h"
#include "platform/storage/scratch_folder.h"
#include "tests/game/saved_car.h"
#include "tools/play/tour.h"

namespace tests {
namespace {

using namespace play;

TEST(Monkey, PlaysTheSameRunAgainFromACopyOfTheSameSavedGamesAndLeavesThemAsTheyWere) {
    constexpr uint64_t SEED = 1913;
    const platform::ScratchFolder saved;
    {
        // The block ends this player before its folder is read and copied.
        Player player({.size = {683, 384}, .storage = saved.path(), .seed = SEED});
        passFirstRun(player);
        for (int slot = 0; slot < 10; ++slot) saveCar(slot);
    }
    const std::string record = readText(saved / "tobbler_3.json");

    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        Player player({.size = {683, 384}, .seed = SEED}, saved.path());
        EXPECT_NE(player.storage(), saved.path());
        EXPECT_TRUE(CustomUserData::inst().accepted()) << "the copy is played, not a first run";
        std::ostringstream visits;
        runMonkey(player, 400, SEED, visits);
        // The state is added so that runs with the same visits but different ends are told apart.
        runs.push_back(visits.str() + player.state());
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(readText(saved / "tobbler_3.json"), record);
    // A source folder that does not exist is refused, not taken for an empty save.
    EXPECT_THROW(Player({.seed = SEED}, saved / "nothing"), Error);
}

}  // namespace
}  // namespace tests
