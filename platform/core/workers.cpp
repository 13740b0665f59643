/*
 * Shares one job at a time between the caller of `share` and the waiting threads. `share` sets the
 * job up under `_mutex`; then all draw part numbers from `_next` in `_takeParts`, which unlocks
 * only while a part runs. `_finished` tells the caller when the last part is back.
 */
#include "platform/core/workers.h"

#include <sched.h>

#include <algorithm>

namespace platform {

int usableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(CPU_COUNT(&set), 1);
}

Workers::Workers(int most) {
    // The caller counts as one: 8 cores and a `most` of 4 give 3 threads. A single core gives
    // none, and `share` then runs every part itself.
    const int threads = std::min(most, usableCores()) - 1;
    for (int each = 0; each < threads; ++each) _threads.emplace_back([this] { _serve(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    // The threads are joined when `_threads` is destroyed, which comes before the mutex and
    // conditions they use because it is declared last.
    _wake.notify_all();
}

void Workers::share(int parts, const std::function<void(int)>& work) {
    std::unique_lock lock(_mutex);
    _work = &work;
    _parts = parts;
    _next = 0;
    _finished = 0;
    _thrown = nullptr;
    if (!_threads.empty() && parts > 1) _wake.notify_all();
    _takeParts(lock);
    // The last part to return wakes this thread, which sleeps until then rather than spend a core watching.
    _done.wait(lock, [this] { return _finished == _parts; });
    _work = nullptr;
    if (_thrown) std::rethrow_exception(std::exchange(_thrown, nullptr));
}

void Workers::_serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || (_work && _next < _parts); });
        if (_stopping) return;
        _takeParts(lock);
    }
}

void Workers::_takeParts(std::unique_lock<std::mutex>& lock) {
    while (_next < _parts) {
        const int part = _next++;
        const auto& work = *_work;
        lock.unlock();
        std::exception_ptr thrown;
        try {
            work(part);
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        // Only the first exception is kept. A part that threw still counts as finished, or `share`
        // would wait for ever.
        if (thrown && !_thrown) _thrown = thrown;
        if (++_finished == _parts) _done.notify_all();
    }
}

}  // namespace platform
