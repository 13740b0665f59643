/*
 * Checks that shared work is handed out once per part, that the call waits for all of it, and that
 * an exception reaches the caller.
 */
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/core/workers.h"

namespace tests {
namespace {

using namespace platform;

TEST(Workers, TakeEveryPartOnceAndReturnWhenAllHaveReturned) {
    Workers workers;
    // The same workers serve all three rounds, with few parts and with many; slots past the number
    // of parts must stay at 0.
    for (const int parts : {1, 3, 16}) {
        std::array<std::atomic<int>, 16> taken{};
        workers.share(parts, [&](int part) { ++taken[static_cast<size_t>(part)]; });
        for (int part = 0; part < 16; ++part) EXPECT_EQ(taken[static_cast<size_t>(part)], part < parts ? 1 : 0);
    }
}

TEST(Workers, OfOneThreadTakeEveryPartOnTheCallersOwn) {
    Workers workers(1);
    EXPECT_EQ(workers.threads(), 1);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere = 0;
    std::atomic<int> taken = 0;
    // The counters are atomic, so a part run on another thread would be counted properly and not
    // race.
    workers.share(5, [&](int) {
        ++taken;
        if (std::this_thread::get_id() != caller) ++elsewhere;
    });
    EXPECT_EQ(taken, 5);
    EXPECT_EQ(elsewhere, 0);
}

TEST(Workers, ThrowWhatAPartThrewOnceTheOthersHaveFinished) {
    Workers workers;
    std::atomic<int> finished = 0;
    EXPECT_THROW(workers.share(8,
                               [&](int part) {
                                   if (part == 2) throw std::runtime_error("no");
                                   ++finished;
                               }),
                 std::runtime_error);
    // All but part 2 have finished by the time the exception arrives. The parts refer to locals of
    // this test, so none may still be running then.
    EXPECT_EQ(finished, 7);
    workers.share(2, [&](int) { ++finished; });  // and they go on working
    EXPECT_EQ(finished, 9);
}

}  // namespace
}  // namespace tests
