#pragma once

#include "framework/prelude.h"
#include "platform/storage/files.h"

namespace framework {

/// The first of the storage directory, the expansion pack and the application directory that has the file; the last
/// when none has.
Path lookUpFile(const std::string& rootPath);

}  // namespace framework
