#include "platform/core/background.h"

namespace platform {

void Background::deliver(bool wait) {
    for (size_t due = _jobs.size(); due > 0 && (wait || _jobs.front().ready()); --due) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        if (!job.owner) continue;
        const auto owner = job.owner->keepAlive();
        job.report();
    }
}

}  // namespace platform
