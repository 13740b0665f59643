/*
 * Writes each line to standard error and copies it to every live `Capture`. One mutex guards the
 * output, the list of captures and the lines inside them, so an entry reaches them all before the
 * next one starts.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform::log {
namespace {

std::mutex mutex;
// Not owned: each capture adds itself when constructed and takes itself off before its lines are
// destroyed.
std::vector<Capture*> captures;

}  // namespace

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    for (Capture* capture : captures) {
        capture->_lines.emplace_back(line);
        if (level == Level::Error) capture->_errors.emplace_back(line);
    }
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    std::erase(captures, this);
}

std::vector<std::string> Capture::lines() const {
    const std::scoped_lock lock(mutex);
    return _lines;
}

std::vector<std::string> Capture::errors() const {
    const std::scoped_lock lock(mutex);
    return _errors;
}

int Capture::count(std::string_view text) const {
    const auto hasText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    // `lines` takes the lock and returns a copy, which is searched unlocked. Holding the lock here
    // as well would lock the mutex twice on one thread.
    return static_cast<int>(std::ranges::count_if(lines(), hasText));
}

}  // namespace platform::log
