/*
 * Runs test code in forked processes and reads or changes whole folders for tests about files. One
 * kind of child runs a body to its end and reports through its exit status; the other runs a body,
 * signals through a pipe that it is done and then stays alive until it is killed.
 */
#include "tests/support/child_process.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace tests {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;

/// Drops to nobody when this is root.
void becomeUnprivileged() {
    if (::geteuid() != 0) return;
    // The groups have to go first, because after setuid the process no longer has the right to
    // change them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) {
        std::fputs("cannot become nobody\n", stderr);
        std::_Exit(2);
    }
}

[[noreturn]] void runAndExit(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the child ended with " << error.what();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // _Exit runs no exit handlers or static destructors, which belong to the parent, and does not
    // flush, hence the two calls above.
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

bool inChild(const std::function<void()>& body, As as) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (as == As::Unprivileged) becomeUnprivileged();
        runAndExit(body);
    }
    int status = 0;
    // A failed fork, an end by a signal and any exit status but 0 all give false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Waiting::Waiting(const std::function<void()>& body) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    _pid = ::fork();
    if (_pid == 0) {
        ::close(ready[0]);
        body();
        const char done = 1;
        (void)!::write(ready[1], &done, 1);
        // pause returns after a handled signal, so it is called again; whatever the body opened
        // stays open meanwhile.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    // Blocks until the body is done. If the child dies early, read gives 0, but only because the
    // parent has closed its own writing end.
    const bool ran = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    if (!ran) ADD_FAILURE() << "the waiting process ended before it was ready";
}

Waiting::~Waiting() { kill(); }

void Waiting::kill() {
    // Makes a second call harmless, such as the destructor's, and keeps -1 from reaching kill,
    // where it would mean every process that may be signalled.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
    _pid = -1;
}

std::map<std::string, std::string> contentsOf(const platform::Path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        const std::string kind = platform::kindOf(entry.path());
        contents[name] = kind == "a regular file"
                             ? std::string(platform::asText(platform::readFile(entry.path())))
                             : kind + (entry.is_symlink() ? " to " + fs::read_symlink(entry).string() : "");
    }
    return contents;
}

void setModes(const platform::Path& folder, unsigned folders, unsigned files) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // chmod follows links and would change the target, which may lie outside the folder.
        if (entry.is_symlink()) continue;
        ::chmod(entry.path().c_str(), entry.is_directory() ? folders : files);
    }
    ::chmod(folder.c_str(), folders);
}

}  // namespace tests
