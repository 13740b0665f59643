#pragma once

#include <filesystem>

namespace tests {

/// An empty directory that is deleted, with all that it holds, at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& below) const { return _path / below; }

private:
    std::filesystem::path _path;
};

}  // namespace tests
