#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tests {

/// While it lives, no file can grow beyond a few bytes: a write past them fails as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tiny{8, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace tests
