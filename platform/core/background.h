#pragma once

#include <deque>
#include <functional>
#include <future>

#include "platform/core/object.h"
#include "platform/core/singletons.h"

namespace platform {

/// Runs decoding beside the frame thread, a few pieces of work at a time, and reports on a later step in the order in
/// which the work was asked for. Not for the network: on simulated time a step waits for the work.
class Background {
public:
    static Background& inst() { return singleton<Background>(); }

    /// Runs `work`, which may touch nothing of the game, on another thread. Its result goes to `done` on the frame
    /// thread unless `owner` is gone by then; what it throws is thrown from that step.
    template <class Work, class Done>
    void run(Object* owner, Work work, Done done) {
        auto result = std::make_shared<std::future<std::invoke_result_t<Work>>>();
        _jobs.push_back(
            {.owner = owner,
             .start = [result,
                       work = std::move(work)]() mutable { *result = std::async(std::launch::async, std::move(work)); },
             .works = true,
             .ready = [result] { return result->wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
             .finish = [result] { result->wait(); },
             .report = [result, done = std::move(done)]() mutable { done(result->get()); }});
        _startWaiting();
    }

    /// Calls `done` on a later step, once all the work asked for so far has reported.
    void afterAll(Object* owner, std::function<void()> done) {
        _jobs.push_back({.owner = owner, .ready = [] { return true; }, .report = std::move(done)});
    }

    /// Reports the work that was asked for before this call: all of it when `wait` is true, otherwise what is ready.
    void deliver(bool wait);
    bool idle() const { return _jobs.empty(); }

private:
    struct Job {
        Weak<Object> owner;
        std::function<void()> start;  ///< of the work, until it has started
        bool works = false;           ///< whether there is work, rather than only a report
        std::function<bool()> ready;
        std::function<void()> finish;  ///< waits for the work, which has started
        std::function<void()> report;
    };

    /// Starts the first work that waits, up to two pieces at once. Each decoded picture is held until the frame
    /// thread has handed it on, so starting all of a screen's pictures together would hold all of them decoded at
    /// once; a few at a time keep the cores busy.
    void _startWaiting();

    std::deque<Job> _jobs;
};

}  // namespace platform
