/*
 * Checks what happens when objects go away, or listeners and calls change, while events, clocks,
 * tweens or background jobs are still at work. Handlers write words into heard, and the order of
 * those words is what most tests compare. Listeners, calls and reports are each tied to an owner,
 * and fall silent once it is gone. The clocks move only when a test advances them, and background
 * results arrive when deliver is called.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/core/background.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/display/container.h"
#include "platform/display/quad.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr EventType<> PING{"ping"};
constexpr EventType<int> COUNT{"count"};

class Lifetime : public testing::Test {
protected:
    // The handler has its own copy of the word but writes through the fixture, so it must not run
    // after the fixture is gone.
    auto note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }
    /// Listens on behalf of a new owner, which it gives back.
    std::shared_ptr<Object> listen(EventDispatcher& sender, std::function<void()> handler) {
        sender.addEventListener(PING, owners.emplace_back(make<Object>()).get(), std::move(handler));
        return owners.back();
    }

    Singletons app;
    std::vector<std::string> heard;
    // Holds the owners in the order of the calls to listen, so that a test can reach one by its
    // index and end it.
    std::vector<std::shared_ptr<Object>> owners;
    std::shared_ptr<Container> root = make<Container>();
    std::shared_ptr<Clock> clock = make<Clock>();
};

TEST_F(Lifetime, AHandlerMayDisposeOfItsSenderOrOfItsSendersParent) {
    listen(*root, note("root"));
    for (const bool wholeBranch : {false, true}) {
        Container* parent = root->add<Container>().get();
        Node* sender = parent->add<Quad>(1, 1).get();
        // Registered first, so that the sender is already disposed of when its second listener's
        // turn comes. In the first round the parent and root still hear the event; in the second
        // only the root does, although the branch has been cut from it.
        listen(*sender, [=] { (wholeBranch ? parent : sender)->dispose(); });
        listen(*sender, note("sender"));
        listen(*parent, note("parent"));
        sender->bubble(PING);
    }
    EXPECT_THAT(heard, ElementsAre("parent", "root", "root"));
}

TEST_F(Lifetime, ListenersAddedInADispatchWaitAndThoseRemovedOrOrphanedAreSilent) {
    // When this runs, owners[1] belongs to "removed" and owners[2] to "orphaned". Both stand later
    // in the same dispatch and must be skipped, while "added" has to wait for the next one.
    const auto first = listen(*root, [this] {
        root->removeEventListener(PING, owners[1].get());
        owners[2].reset();
        listen(*root, note("added"));
    });
    listen(*root, note("removed"));
    listen(*root, note("orphaned"));
    listen(*root, note("kept"));
    root->dispatch(PING);
    // Without this the first handler would run again in the second dispatch and add one more
    // listener.
    first->dispose();
    root->dispatch(PING);
    EXPECT_THAT(heard, ElementsAre("kept", "kept", "added"));
    EXPECT_EQ(root->numListeners(), 2);
}

TEST_F(Lifetime, APayloadBubblesToEachListenerOnceUntilItIsStopped) {
    const auto middle = root->add<Container>();
    const auto leaf = middle->add<Quad>(1, 1);
    int sum = 0;
    // Adding the same type for the same owner twice must count once, or the sum would be 14.
    for (int twice = 0; twice < 2; ++twice) {
        middle->addEventListener(COUNT, root.get(), [&](int count, Event& event) {
            EXPECT_EQ(event.target, leaf.get());
            sum += count;
            event.stopPropagation();
        });
    }
    // Matches by name alone, without the payload. It sits on the same node as the handler that
    // stops the event, so it still hears it, while the root does not.
    middle->addEventListener(EventType<>{"count"}, root.get(), note("any payload"));
    root->addEventListener(COUNT, root.get(), note("root"));
    // A plain dispatch stays at the leaf, so this 1 never reaches the sum.
    leaf->dispatch(COUNT, 1);
    leaf->bubble(COUNT, 7);
    EXPECT_EQ(sum, 7);
    EXPECT_THAT(heard, ElementsAre("any payload"));
}

TEST_F(Lifetime, ACallMayDisposeOfItsClockAndLetGoOfIt) {
    // The fixture gives up its pointer before disposing, so the clock must survive its own step
    // without that owner. The second call, due in the same step, stays silent.
    clock->delayCall(root.get(), 0, [this] { std::exchange(clock, nullptr)->dispose(); });
    clock->delayCall(root.get(), 0, note("late"));
    animationClock().add(clock);
    animationClock().advanceTime(1);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(animationClock().size(), 0);
}

TEST_F(Lifetime, AClockKeepsItsOrderAndNewcomersStartWithTheNextStep) {
    Pending second;
    clock->delayCall(root.get(), 0, [&] {
        second.cancel();
        // Adding this many during a step could move the storage of a list that is being walked.
        // Their delay of 9 s keeps them from firing within the 2 s of this test.
        for (int many = 0; many < 100; ++many) clock->delayCall(root.get(), 9, [] {});
        clock->delayCall(root.get(), 0, note("newcomer"));
    });
    second = clock->delayCall(root.get(), 0, note("cancelled"));
    clock->repeatCall(root.get(), 0.1, note("tick"));
    clock->advanceTime(1);
    // Ten periods of 0.1 s fit into this step, yet a repeating call fires once a step.
    EXPECT_THAT(heard, ElementsAre("tick"));
    clock->advanceTime(1);
    EXPECT_THAT(heard, ElementsAre("tick", "tick", "newcomer"));
}

TEST_F(Lifetime, ATweenStartsFromWhereItsTargetIsAfterTheDelayAndEndsOnTheVeryStep) {
    const Pending slide = clock->tween(*root, 1, Ease::Out).x(108).delay(0.5).onComplete(root.get(), note("done"));
    const auto steps = [this](int count) {
        while (count-- > 0) clock->advanceTime(STEP_SECONDS);
    };
    steps(30);
    // Moved just as the delay ends, so the tween must start from 100 and not from the value at its
    // creation. Halfway, 100 + 8 * (1 - 0.5^3) = 107.
    root->setX(100);
    steps(30);
    EXPECT_NEAR(root->x(), 107, 1e-6);
    // Delay and duration make 1.5 s, or 90 steps. After 89 it still runs, and rounding in the
    // summed steps must not put the end off to a 91st.
    steps(29);
    EXPECT_TRUE(slide.running());
    steps(1);
    EXPECT_EQ(root->x(), 108);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(Lifetime, ATweenEndsSilentlyWithItsTargetEvenFromItsOwnUpdate) {
    Node* target = root->add<Quad>(1, 1).get();
    clock->tween(*target, 1).y(5).onUpdate(root.get(), [=] { target->dispose(); }).onComplete(root.get(), note("done"));
    // A second tween of the same target with a second still to go; it has to leave the clock too.
    clock->tween(*target, 2).x(5);
    clock->advanceTime(1);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(clock->size(), 0);
}

TEST_F(Lifetime, BackgroundWorkReportsInOrderToOwnersThatAreStillThere) {
    Background& background = Background::inst();
    const auto report = [this](const char* word) { heard.emplace_back(word); };
    background.run(
        root.get(), [] { return "first"; }, report);
    // This owner dies at the end of the statement, so the result has nobody to report to.
    background.run(
        make<Object>().get(), [] { return "orphan"; }, report);
    background.afterAll(root.get(), note("last"));
    // The return type is written out because a lambda that only throws would be taken to return
    // void, leaving report without its argument. The error comes out of deliver, after the earlier
    // reports.
    background.run(
        root.get(), []() -> const char* { throw Error("broken"); }, report);
    EXPECT_THROW(background.deliver(true), Error);
    EXPECT_THAT(heard, ElementsAre("first", "last"));
}

TEST_F(Lifetime, BackgroundWorkRunsAFewAtATimeAndAllOfItReports) {
    constexpr int MOST_AT_ONCE = 2;
    std::atomic<int> working = 0;
    std::atomic<int> mostWorking = 0;
    std::vector<int> reported;
    for (int job = 0; job < 8; ++job) {
        Background::inst().run(
            root.get(),
            [&, job] {
                const int now = ++working;
                // Raises the maximum without a lock. A failed exchange reloads most, so the loop
                // ends when this count is stored or another thread has stored one at least as
                // high.
                for (int most = mostWorking; now > most && !mostWorking.compare_exchange_weak(most, now);) {
                }
                // Keeps jobs busy long enough to overlap, so that too many at once would show in
                // the maximum.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                --working;
                return job;
            },
            [&](int done) { reported.push_back(done); });
    }
    Background::inst().deliver(true);
    // Jobs may finish in another order, but reports keep the order in which they were run.
    EXPECT_THAT(reported, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_LE(mostWorking, MOST_AT_ONCE);
    EXPECT_TRUE(Background::inst().idle());
}

}  // namespace

}  // namespace tests
