#pragma once

#include <deque>
#include <functional>
#include <future>

#include "platform/core/object.h"
#include "platform/core/singletons.h"

namespace platform {

/// Runs decoding beside the frame thread, and reports on a later step in the order in which the work was asked for.
/// Not for the network: on simulated time a step waits for the work.
class Background {
public:
    static Background& inst() { return singleton<Background>(); }

    /// Runs `work`, which may touch nothing of the game, on another thread. Its result goes to `done` on the frame
    /// thread unless `owner` is gone by then; what it throws is thrown from that step.
    template <class Work, class Done>
    void run(Object* owner, Work work, Done done) {
        auto result =
            std::make_shared<std::future<std::invoke_result_t<Work>>>(std::async(std::launch::async, std::move(work)));
        _jobs.push_back({owner,
                         [result] { return result->wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                         [result, done = std::move(done)]() mutable { done(result->get()); }});
    }

    /// Calls `done` on a later step, once all the work asked for so far has reported.
    void afterAll(Object* owner, std::function<void()> done) {
        _jobs.push_back({owner, [] { return true; }, std::move(done)});
    }

    /// Reports the work that was asked for before this call: all of it when `wait` is true, otherwise what is ready.
    void deliver(bool wait);
    bool idle() const { return _jobs.empty(); }

private:
    struct Job {
        Weak<Object> owner;
        std::function<bool()> ready;
        std::function<void()> report;
    };

    std::deque<Job> _jobs;
};

}  // namespace platform
