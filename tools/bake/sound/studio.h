#pragma once

#include "tools/bake/jobs.h"

namespace bake::sound {

/// One job for each sound in the .snd files below `art`. `version` tells one baker from another.
std::vector<Job> soundJobs(const Path& art, const Path& soundfont, const std::string& version);

}  // namespace bake::sound
