#pragma once

#include "tools/bake/catalogue.h"

namespace bake {

/// One job for each atlas, skeletal picture and symbol. `version` tells one baker from another.
std::vector<Job> pictureJobs(Catalogue& catalogue, const std::string& version);

/// Makes `output` the game's asset folder: what is baked, what is in the project's assets/, and the fonts.
void bakeAll(const Path& project, const std::vector<Path>& fonts, const Path& soundfont, const Path& output);

}  // namespace bake
