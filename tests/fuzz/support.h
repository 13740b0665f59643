#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/singletons.h"
#include "platform/storage/files.h"
#include "platform/storage/scratch_folder.h"

/// What the fuzz targets share: a game without a display, made afresh for every input.
namespace fuzz {

using platform::Path;

/// Fresh singletons over a copy of the shipped files, and storage that starts empty. The copy is made once, of links
/// to the build's own files, so that an input can take the place of one shipped file without touching the others. Like
/// its folder, it cannot be copied.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// Ends the run and starts another on the same storage, as the next start of the game would.
    void restart();
    /// Ends the run for good, so that another sandbox may start one.
    void end() { _singletons.reset(); }
    /// Puts `bytes` in place of the shipped file `below` the asset folder, until the sandbox ends.
    void ship(const std::string& below, std::string_view bytes);
    /// Writes `bytes` into storage, `below` its root.
    void store(const std::string& below, std::string_view bytes) const;
    const Path& storage() const { return _storage.path(); }

private:
    platform::ScratchFolder _storage;
    std::optional<platform::Singletons> _singletons;
    std::vector<std::pair<Path, Path>> _shipped;  ///< each file replaced, and what it linked to
};

inline std::string_view asText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// What follows the first `choices` bytes of an input, which choose how it is read; nothing if it is shorter than that.
inline std::optional<std::string_view> afterChoices(const uint8_t* data, size_t size, size_t choices = 1) {
    if (size < choices) return std::nullopt;
    return asText(data + choices, size - choices);
}

/// The text before the first `separator`, and what follows it; without one, all of it and nothing.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, std::string_view separator);

/// Watches the heap while it lives, and stops the run when an input has made it grow by more than `MAX_GROWTH_MIB`
/// (or the MiB that `FUZZ_MAX_GROWTH_MIB` gives), on any thread and at any moment, even if all of it is released again.
/// Without the address sanitizer it watches nothing.
class Budget {
public:
    static constexpr int64_t MAX_GROWTH_MIB = 100;

    Budget();
    ~Budget();
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

private:
    int64_t _start = 0;
};

/// Stops the run with a report that libFuzzer takes as a finding, as a sanitizer's would be.
[[noreturn]] void fail(std::string_view what);
inline void check(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

/// The start of most targets: the first `choices` bytes of an input choose how the rest is read. `read` is given those
/// bytes and the rest, in a fresh sandbox, within the heap's budget. An input shorter than its choices is passed over.
template <class Read>
int readAfterChoices(const uint8_t* data, size_t size, size_t choices, Read read) {
    const Budget budget;
    const auto rest = afterChoices(data, size, choices);
    if (!rest) return 0;
    Sandbox sandbox;
    read(std::span<const uint8_t>(data, choices), *rest, sandbox);
    return 0;
}

}  // namespace fuzz
