#pragma once

#include "framework/prelude.h"
#include "platform/storage/files.h"

namespace framework {

/// The first of the storage directory, the expansion pack and the application directory that has the file; the last
/// when none has.
Path lookUpFile(const std::string& rootPath);
/// The same, passing over the storage directory.
Path lookUpShippedFile(const std::string& rootPath);
/// Whether the file lies in the storage directory.
bool isStoredFile(const Path& file);

}  // namespace framework
