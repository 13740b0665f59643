/*
 * Runs baking jobs on several threads and keeps their results in a cache with one folder per
 * digest of a job's inputs. A shared counter deals the jobs out, and each worker either finds its
 * folder there or runs the job and fills one. Once every worker is done, a single thread copies
 * the files into the output folder and removes those that no job made.
 */
#include "tools/bake/jobs.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "platform/core/error.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The folder that holds the job's files, made first if need be.
Path cached(const Job& job, const Path& cache, std::atomic<int>& ran) {
    // Jobs with equal inputs share a folder. One that exists is taken as complete, because it gets
    // this name only by the rename below.
    Path entry = cache / digest(job.inputs);
    if (fs::exists(entry)) return entry;

    Outputs outputs;
    try {
        outputs = job.run();
    } catch (const Error& error) {
        throw Error("{}: {}", job.source, error.what());
    }
    // The process id keeps builds that share the cache apart, and the counter the threads of one
    // build. A job that throws is not counted.
    const Path draft = fmt::format("{}.{}.{}", entry.string(), getpid(), ++ran);
    fs::create_directories(draft);
    for (const auto& [path, bytes] : outputs) {
        fs::create_directories((draft / path).parent_path());
        if (!(std::ofstream(draft / path, std::ios::binary) << asText(bytes) << std::flush))
            throw Error("cannot write {}", (draft / path).string());
    }
    std::error_code lostTheRace;
    // The entry appears whole or not at all. If another worker or build has filled it meanwhile,
    // the rename fails, and its files, made from the same inputs, serve instead of the draft.
    fs::rename(draft, entry, lostTheRace);
    if (lostTheRace) fs::remove_all(draft);
    return entry;
}

void install(const Path& from, const Path& to) {
    if (isFile(to) && fs::last_write_time(to) == fs::last_write_time(from) && fs::file_size(to) == fs::file_size(from))
        return;
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // Without this, the copy would bear the time of copying, and the check above would copy it
    // again in the next build.
    fs::last_write_time(to, fs::last_write_time(from));
}

}  // namespace

std::string digest(std::string_view content) {
    return std::unique_ptr<char, decltype(&g_free)>(
               g_compute_checksum_for_data(G_CHECKSUM_SHA1, asBytes(content).data(), content.size()), g_free)
        .get();
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
    }
    // Directories are listed in no set order, and sourceDigest depends on the order.
    std::ranges::sort(files);
    return files;
}

std::string sourceDigest(const Path& folder) {
    std::string sources;
    for (const Path& file : filesBelow(folder)) {
        if (file.parent_path() == folder && (file.extension() == ".cpp" || file.extension() == ".h"))
            sources += readText(file);
    }
    return digest(sources);
}

Path usualCacheFolder() {
    const char* chosen = std::getenv("TOBBLER_BAKE_CACHE");
    return chosen ? Path(chosen) : Path(g_get_user_cache_dir()) / "tobbler-bake";
}

int runJobs(const std::vector<Job>& jobs, const Path& cache, const Path& output) {
    std::vector<Path> entries(jobs.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> ran = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each index is dealt out once and each worker writes only its own elements, so
            // `entries` needs no lock.
            for (size_t i = next++; i < jobs.size(); i = next++) entries[i] = cached(jobs[i], cache, ran);
        });
    }
    // Throws before anything is installed. The other futures then wait for their threads as they
    // are destroyed, so the locals that those threads refer to outlive them.
    for (auto& worker : workers) worker.get();

    std::set<Path> wanted;
    for (const Path& entry : entries) {
        for (const Path& file : filesBelow(entry)) {
            // When two jobs make the same path, the one earlier in `jobs` wins.
            if (const Path target = output / file.lexically_relative(entry); wanted.insert(target).second)
                install(file, target);
        }
    }
    for (const Path& file : filesBelow(output)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
    return ran;
}

}  // namespace bake
