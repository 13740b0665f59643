/*
 * Makes a uniquely named folder in the system's temporary directory and removes it on destruction.
 */
#include "platform/storage/scratch_folder.h"

#include <cstdlib>

#include "platform/core/error.h"

namespace platform {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tobbler-XXXXXX";
    if (!mkdtemp(name.data())) throw Error("{}: cannot make the folder", name);
    // Taken only now, since `mkdtemp` writes the final name into the string.
    _path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
