#pragma once

#include "platform/storage/files.h"

namespace platform {

/// A new, empty folder that is deleted, with all that it holds, along with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& path() const { return _path; }
    Path operator/(const Path& below) const { return _path / below; }

private:
    Path _path;
};

}  // namespace platform
