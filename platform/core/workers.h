#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/singletons.h"

namespace platform {

/// The cores that this process may run on.
int usableCores();

/// A few threads that wait to share out work that the frame thread needs done before it goes on: the work is divided
/// into parts, and the caller takes parts too. Whatever a part touches must be its own, or read by all.
class Workers {
public:
    static Workers& inst() { return singleton<Workers>(); }

    /// As many threads as the cores this process may run on allow, the caller's among them, up to `most`.
    explicit Workers(int most = 4);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Calls `work(part)` for every part from 0 to `parts - 1`, each once, on whichever thread is free, and returns
    /// when all have returned. What a part throws is thrown here, after the others have finished.
    void share(int parts, const std::function<void(int)>& work);
    /// How many threads take parts at once, the caller's among them: one on a single core.
    int threads() const { return static_cast<int>(_threads.size()) + 1; }

private:
    void _serve();
    /// Takes parts until none is left.
    void _takeParts(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(int)>* _work = nullptr;
    int _parts = 0;
    int _next = 0;      ///< the first part that nobody has taken
    int _finished = 0;  ///< parts that have returned
    std::exception_ptr _thrown;
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};

}  // namespace platform
