/*
 * Gives each fuzz input a game of its own to run in and turns broken expectations into crashes
 * that the fuzzer records. A sandbox joins a mirror of the shipped assets, built once per process
 * and shared by all sandboxes, with storage of its own, and undoes its changes to the mirror when
 * it ends. Under the address sanitizer, allocation hooks keep a running total and a peak, which a
 * budget compares with the total at its start. Findings end in fail(), which aborts.
 */
#include "tests/fuzz/support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/error.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a preprocessor without __has_feature could not parse the call within
// the same condition.
#define WATCHES_THE_HEAP 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define WATCHES_THE_HEAP 1
#endif

#ifdef WATCHES_THE_HEAP
#include <atomic>

// The address sanitizer's own, as both compilers' runtimes have them.
extern "C" {
size_t __sanitizer_get_allocated_size(const volatile void* block);
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
}
#endif

namespace fuzz {
namespace fs = std::filesystem;
namespace {

/// The folder that stands for the program's own: "assets" in it mirrors the shipped one, folder for folder, each file
/// a link to the shipped file.
const Path& application() {
    static const platform::ScratchFolder mirror;
    // The initialiser of a static runs once, so later calls only return the path.
    static const bool made = [] {
        const Path shipped = platform::Directories().application / "assets";
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const Path copy = mirror / "assets" / fs::relative(entry.path(), shipped);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                // The iterator does not yield the root itself, so files directly in "assets" need
                // their folder made here.
                fs::create_directories(copy.parent_path());
                fs::create_symlink(fs::canonical(entry.path()), copy);
            }
        }
        return true;
    }();
    (void)made;
    return mirror.path();
}

#ifdef WATCHES_THE_HEAP
// Signed, because blocks allocated before the hooks were installed are still subtracted when
// freed, which can take the total below zero.
std::atomic<int64_t> heap{0};
std::atomic<int64_t> highest{0};

void onMalloc(const volatile void*, size_t size) {
    const int64_t now = heap += static_cast<int64_t>(size);
    // Raises the peak without a lock: a failed exchange reloads `seen`, and the loop ends once
    // another thread has stored a peak at least as high.
    for (int64_t seen = highest; now > seen && !highest.compare_exchange_weak(seen, now);) {
    }
}

void onFree(const volatile void* block) {
    // The hook is given only the pointer, so the size has to come from the sanitizer.
    if (block) heap -= static_cast<int64_t>(__sanitizer_get_allocated_size(block));
}
#endif

}  // namespace

Budget::Budget() {
#ifdef WATCHES_THE_HEAP
    // Installed once per process; a further pair of hooks would count each block again.
    static const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    (void)installed;
    _start = heap;
    // The peak is shared, so only one budget may live at a time: a second would reset the first
    // one's peak.
    highest = _start;
#endif
}

Budget::~Budget() {
#ifdef WATCHES_THE_HEAP
    static const int64_t limit = [] {
        const char* given = std::getenv("FUZZ_MAX_GROWTH_MIB");
        return (given ? std::atoll(given) : MAX_GROWTH_MIB) << 20;
    }();
    const int64_t growth = highest - _start;
    // Growth of exactly the limit passes. The report rounds down to whole MiB.
    if (growth > limit) fail("the input took " + std::to_string(growth >> 20) + " MiB");
#endif
}

Sandbox::Sandbox() { restart(); }

void Sandbox::restart() {
    _singletons.reset();
    _singletons.emplace();
    platform::Singletons::create<platform::Directories>(application(), _storage.path());
}

Sandbox::~Sandbox() {
    // The run ends first, so that its singletons are gone before the files they may use are put
    // back.
    _singletons.reset();
    for (const auto& [file, target] : _shipped) {
        // Errors are swallowed because an exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove(file, ignored);
        if (!target.empty()) fs::create_symlink(target, file, ignored);
    }
}

void Sandbox::ship(const std::string& below, std::string_view bytes) {
    const Path file = application() / "assets" / below;
    std::error_code none;
    const Path target = fs::is_symlink(file, none) ? fs::read_symlink(file) : Path();
    // Only the first replacement is recorded: by the second the link is gone, and its target would
    // be lost. An empty target marks a file that was not a link before, which the destructor just
    // removes.
    if (std::ranges::find(_shipped, file, &std::pair<Path, Path>::first) == _shipped.end())
        _shipped.emplace_back(file, target);
    platform::writeFile(file, bytes);
}

void Sandbox::store(const std::string& below, std::string_view bytes) const {
    platform::writeFile(_storage / below, bytes);
}

std::pair<std::string_view, std::string_view> splitAt(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    // Both parts are views into `text`, which must outlive them; the separator is in neither.
    return {text.substr(0, at), text.substr(at + separator.size())};
}

void fail(std::string_view what) {
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "FUZZ FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
