#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/storage/files.h"

namespace tests {

/// Who a child process runs as.
enum class As {
    Same,
    /// A user who owns nothing here: nobody, when the tests run as root, who reads everything. Otherwise the same user,
    /// for whom a file without permissions is just as unreadable and a folder without them just as closed.
    Unprivileged,
};

/// Runs `body` in a process of its own and waits for it. Gives whether it passed: it ended by itself and met no
/// failed expectation. Call it before anything starts a thread.
bool inChild(const std::function<void()>& body, As as = As::Same);

/// A process that runs `body` and then waits to be killed.
class Waiting {
public:
    /// Returns once `body` has run.
    explicit Waiting(const std::function<void()>& body);
    /// Kills it, if that has not been done.
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    /// As a power cut or a crash would end it.
    void kill();

private:
    int _pid = -1;
};

/// What a folder holds, below it: each file's bytes, or the kind of what is there. Links are not followed.
std::map<std::string, std::string> contentsOf(const platform::Path& folder);

/// Gives everything below `folder`, and it, these permissions: folders `folders`, and all else `files`.
void setModes(const platform::Path& folder, unsigned folders, unsigned files);

}  // namespace tests
