#pragma once

#include "platform/storage/scratch_folder.h"

namespace tests {

using TempDir = platform::ScratchFolder;

}  // namespace tests
