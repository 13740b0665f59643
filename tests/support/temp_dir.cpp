/*
 * Makes a folder with a unique name among the system's temporary files, and removes it with its
 * contents.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace tests {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "tobbler-XXXXXX";
    // Writes the unique ending into the name itself.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    _path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tests
