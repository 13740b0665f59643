#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/singletons.h"

namespace platform {

using Bytes = std::vector<uint8_t>;
using Path = std::filesystem::path;

/// Where the program's files are. An empty folder in the constructor means the usual one.
struct Directories {
    static Directories& inst() { return singleton<Directories>(); }
    explicit Directories(Path applicationFolder = {}, Path storageFolder = {});

    Path application;  ///< holds the shipped "assets" folder
    Path storage;      ///< the program's own to write in; made at the first write
};

/// A path below the shipped asset folder.
Path shippedAsset(std::string_view below);
bool isFile(const Path& path);
/// Whether anything is there, of any kind; a link is not followed.
bool isPresent(const Path& path);
/// What is there, a link not followed: "a regular file", "a folder", "a link", "a FIFO", "a device", "a socket" or
/// "nothing".
std::string kindOf(const Path& path);
/// Its "file:" address.
std::string fileUrl(const Path& path);

/// Whether `path` lies inside `folder`, judged by their names alone: "." and ".." are worked out, links are not
/// followed. A name with a NUL in it lies nowhere, since a file system would read only the part before it.
bool liesWithin(const Path& folder, const Path& path);
/// The path that a file names, `named`, read within the folder that it belongs to. Throws an `Error` that names it when
/// it is absolute or leads out of the folder.
std::string pathWithin(std::string_view folder, std::string_view named);

// These throw an `Error` that names the file and the cause.
//
// Inside the storage folder nothing is reached through a link: each folder on the way is opened in the one before it,
// never following a link. The storage folder itself may be one. A link, or anything but a folder, where a folder
// belongs reads as damage; a write sets it aside and makes the folder.

/// A file that is there but cannot be read, or a folder on its way that cannot be entered, for a reason that is not
/// what it holds: no permission, an I/O error. It is not damaged: it is never set aside, nor written over.
class Unreachable : public Error {
public:
    template <class... Args>
    explicit Unreachable(fmt::format_string<Args...> format, Args&&... args)
        : Error(format, std::forward<Args>(args)...) {}
};

/// Another copy of the program holds the storage folder.
class FolderInUse : public Error {
public:
    template <class... Args>
    explicit FolderInUse(fmt::format_string<Args...> format, Args&&... args)
        : Error(format, std::forward<Args>(args)...) {}
};

/// Keeps the storage folder to this copy of the program alone while it lives. The system lets it go when the copy
/// ends, however it ends, so a copy that was killed never leaves the folder held.
class StorageLock {
public:
    /// Makes the folder when it is missing. Throws a `FolderInUse` when another copy holds it, and an `Error` that
    /// names it and says why when it cannot be a storage folder (a plain file, a link to nothing, no way in). A folder
    /// that can be read but not written is held all the same.
    explicit StorageLock(const Path& folder);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    /// Whether this copy holds the storage folder of `Directories`: then no other copy is writing in it.
    static bool held();

private:
    int _fd = -1;
    Path _folder;
};

/// How many set-aside copies of one file are kept; a new one takes the place of the oldest.
constexpr int MAX_SET_ASIDE = 3;

/// The most that `readFile` takes unless told otherwise.
constexpr uintmax_t MAX_FILE_SIZE = uintmax_t{128} << 20;

/// Reads only a regular file, and never waits for one: a FIFO, a device or a folder in its place is an error, and so is
/// a link in the storage folder, where nothing is ever followed.
Bytes readFile(const Path& path, uintmax_t maxBytes = MAX_FILE_SIZE);
std::string readText(const Path& path);
/// Makes any missing folders. Whatever happens meanwhile, the file is afterwards either the old one or the new one,
/// whole. The new one is written under a name that no other writer uses, made afresh, synced and renamed into place,
/// so nothing outside the folder is ever written through a link. A folder in the file's place is set aside, and so is
/// what stands in the place of a folder on the way. Temporaries that an earlier run left ("<path>.part", and in a
/// folder that this copy holds any "<path>.part-N") are taken away; a folder among them is set aside.
void writeFile(const Path& path, std::span<const uint8_t> bytes);
void writeFile(const Path& path, std::string_view text);
/// Adds to the end of a regular file, made when missing, without waiting for it and without following a link.
void appendFile(const Path& path, std::string_view text);
/// Renames whatever is at `path`, of any kind, to "<path>.damaged-N", N one more than the last, and gives that name.
/// Only the newest `MAX_SET_ASIDE` copies are kept.
Path setAside(const Path& path);
/// Takes a file away; what is not there is no error.
void removeFile(const Path& path);
/// Copies a file, or a folder with all that is in it, over whatever is there.
void copyOver(const Path& from, const Path& to);

inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace platform
