#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

/// The most that `readFile` takes unless told otherwise.
constexpr uintmax_t MAX_FILE_SIZE = uintmax_t{128} << 20;

/// Reads only a regular file, and never waits for one: a FIFO, a device or a folder in its place is an error, and so is
/// a link in the storage folder, where nothing is ever followed.
Bytes readFile(const Path& path, uintmax_t maxBytes = MAX_FILE_SIZE);
std::string readText(const Path& path);
/// Makes any missing folders. Whatever happens meanwhile, the file is afterwards either the old one or the new one,
/// whole. The new one is written under a name of its own, made afresh (a link, a FIFO or a file left there is removed
/// first), synced and renamed into place, so nothing outside the folder is ever written through a link. A folder in the
/// file's place or the temporary's is set aside.
void writeFile(const Path& path, std::span<const uint8_t> bytes);
void writeFile(const Path& path, std::string_view text);
/// Adds to the end of a regular file, made when missing, without waiting for it and without following a link.
void appendFile(const Path& path, std::string_view text);
/// Renames whatever is at `path`, of any kind, to the first free "<path>.damaged-N", and gives that name.
Path setAside(const Path& path);
/// Copies a file, or a folder with all that is in it, over whatever is there.
void copyOver(const Path& from, const Path& to);

inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace platform
