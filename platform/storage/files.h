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
/// Its "file:" address.
std::string fileUrl(const Path& path);

/// Whether `path` lies inside `folder`, judged by their names alone: "." and ".." are worked out, links are not
/// followed. A name with a NUL in it lies nowhere, since a file system would read only the part before it.
bool liesWithin(const Path& folder, const Path& path);
/// The path that a file names, `named`, read within the folder that it belongs to. Throws an `Error` that names it when
/// it is absolute or leads out of the folder.
std::string pathWithin(std::string_view folder, std::string_view named);

// These throw an `Error` that names the file.

Bytes readFile(const Path& path);
std::string readText(const Path& path);
/// Makes any missing folders. Whatever happens meanwhile, the file is afterwards either the old one or the new one,
/// whole.
void writeFile(const Path& path, std::span<const uint8_t> bytes);
void writeFile(const Path& path, std::string_view text);
/// Copies a file, or a folder with all that is in it, over whatever is there.
void copyOver(const Path& from, const Path& to);

inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace platform
