/*
 * Reports jobs strictly from the front of the queue, so a finished one waits behind a slower one,
 * and starts the next work as places come free.
 */
#include "platform/core/background.h"

namespace platform {

void Background::deliver(bool wait) {
    // Counted once, so jobs that a report adds are left for a later call.
    for (size_t due = _jobs.size(); due > 0 && (wait || _jobs.front().ready()); --due) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        if (job.works) job.finish();  // so that no more than `MOST_AT_ONCE` ever work at once
        _startWaiting();
        if (!job.owner) continue;
        const auto owner = job.owner->keepAlive();
        job.report();
    }
}

void Background::_startWaiting() {
    constexpr int MOST_AT_ONCE = 2;
    int working = 0;
    for (auto job = _jobs.begin(); job != _jobs.end() && working < MOST_AT_ONCE; ++job) {
        if (!job->works) continue;
        // Emptied as it is called, so no work starts twice.
        if (job->start) std::exchange(job->start, nullptr)();
        ++working;
    }
}

}  // namespace platform
