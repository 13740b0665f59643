#pragma once

#include <functional>
#include <map>

#include "platform/storage/files.h"

namespace bake {

using namespace platform;

/// Files by their paths below the asset folder.
using Outputs = std::map<std::string, Bytes>;

/// One piece of baking. Jobs run side by side, and one whose `inputs` have been seen before does not run at all.
struct Job {
    std::string source;  ///< named in its errors
    std::string inputs;  ///< all that decides what it makes
    std::function<Outputs()> run;
};

std::string digest(std::string_view content);
/// The files of one extension, or of any, in and below a folder; sorted.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = "");
/// Of the C++ directly in a folder. Part of a job's inputs, so that a changed baker bakes anew.
std::string sourceDigest(const Path& folder);

/// $TOBBLER_BAKE_CACHE, or else "tobbler-bake" in the user's cache. Any number of builds may share it.
Path usualCacheFolder();
/// Leaves in `output` exactly the jobs' files. Answers how many had to run; throws the first of their errors.
int runJobs(const std::vector<Job>& jobs, const Path& cache, const Path& output);

}  // namespace bake
