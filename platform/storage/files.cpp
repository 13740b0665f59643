#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FILE_MODE = 0644;

[[noreturn]] void fail(const Path& path, std::string_view verb, int code = errno) {
    throw Error("{}: cannot {} it: {}", path.string(), verb, std::generic_category().message(code));
}

std::string kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

/// Whether a link in the place of `path` must not be followed.
bool isStored(const Path& path) {
    const Directories* directories = Singletons::find<Directories>();
    return directories && liesWithin(directories->storage, fs::absolute(path));
}

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }

    int fd() const { return _fd; }

private:
    int _fd;
};

/// Moves every byte through `read` or `write`, which may each take only some. False on failure, with `errno` set.
template <class Byte, class Call>
bool transfer(Call call, int fd, std::span<Byte> bytes) {
    while (fd >= 0 && !bytes.empty()) {
        const ssize_t count = call(fd, bytes.data(), bytes.size());
        if (count == 0) errno = EIO;
        if (count <= 0 && errno != EINTR) return false;
        if (count > 0) bytes = bytes.subspan(count);
    }
    return fd >= 0;
}

Path usualApplicationFolder() {
    const Path beside = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::is_directory(beside / "assets") ? beside : beside.parent_path() / "share/tobbler";
}

Path usualStorageFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "tobbler";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/tobbler";
}

}  // namespace

Directories::Directories(Path applicationFolder, Path storageFolder)
    : application(applicationFolder.empty() ? usualApplicationFolder() : std::move(applicationFolder)),
      storage(fs::absolute(storageFolder.empty() ? usualStorageFolder() : std::move(storageFolder))) {}

Path shippedAsset(std::string_view below) { return Directories::inst().application / "assets" / below; }

bool isFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isPresent(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string kindOf(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? kindOf(status.st_mode) : "nothing";
}

Path setAside(const Path& path) {
    for (int number = 1;; ++number) {
        const Path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST)
            throw Error("{}: cannot set it aside: {}", path.string(), std::generic_category().message(errno));
    }
}

bool liesWithin(const Path& folder, const Path& path) {
    if (path.native().find('\0') != std::string::npos) return false;
    const Path below = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !below.empty() && *below.begin() != "..";
}

std::string pathWithin(std::string_view folder, std::string_view named) {
    const Path path = Path(folder) / Path(named);  // an absolute name takes the folder's place
    if (!liesWithin(folder, path)) throw Error("'{}' leads out of the folder '{}'", named, folder);
    return path.lexically_normal().generic_string();
}

std::string fileUrl(const Path& path) {
    std::string url = "file://";
    for (const unsigned char c : fs::absolute(path).string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

Bytes readFile(const Path& path, uintmax_t maxBytes) {
    const bool stored = isStored(path);
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | (stored ? O_NOFOLLOW : 0));
    struct stat status {};
    if (file.fd() < 0 && errno == ELOOP && stored && kindOf(path) == "a link")
        throw Error("{}: cannot read it: it is a link, which is not followed", path.string());
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0) fail(path, "read");
    if (!S_ISREG(status.st_mode))
        throw Error("{}: cannot read it: it is {}, not a regular file", path.string(), kindOf(status.st_mode));
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > maxBytes)
        throw Error("{}: cannot read it: it holds {} bytes, more than the {} that it can", path.string(), size,
                    maxBytes);

    Bytes bytes(size);
    if (!transfer(::read, file.fd(), std::span(bytes))) fail(path, "read");
    return bytes;
}

std::string readText(const Path& path) { return std::string(asText(readFile(path))); }

void writeFile(const Path& path, std::span<const uint8_t> bytes) {
    const Path folder = fs::absolute(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail(path, "write", error.value());

    const Path temporary = path.string() + ".part";
    for (const Path& place : {temporary, path}) {
        if (kindOf(place) != "a folder") continue;
        const Path aside = setAside(place);
        log::error("ERROR : Files : write > {} was a folder, and was set aside as {}", place.string(), aside.string());
    }
    if (const std::string kind = kindOf(temporary); kind != "nothing" && kind != "a regular file")
        log::error("ERROR : Files : write > {} was {}, and was removed", temporary.string(), kind);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) fail(path, "write");  // a link is removed, not followed
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    if (!transfer(::write, file.fd(), bytes) || ::fsync(file.fd()) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        if (file.fd() >= 0) ::unlink(temporary.c_str());
        fail(path, "write", code);
    }
    ::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).fd());  // so that the new name outlasts a power cut
}

void writeFile(const Path& path, std::string_view text) { writeFile(path, asBytes(text)); }

void appendFile(const Path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (file.fd() < 0 && (errno == ELOOP || errno == ENXIO))  // a link, or a FIFO that nobody reads
        throw Error("{}: cannot write it: it is {}, not a regular file", path.string(), kindOf(path));
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0) fail(path, "write");
    if (!S_ISREG(status.st_mode))
        throw Error("{}: cannot write it: it is {}, not a regular file", path.string(), kindOf(status.st_mode));
    if (!transfer(::write, file.fd(), asBytes(text))) fail(path, "write");
}

void copyOver(const Path& from, const Path& to) {
    std::error_code error;
    if (!fs::is_directory(from, error)) return writeFile(to, readFile(from));
    for (const auto& entry : fs::directory_iterator(from, error)) copyOver(entry.path(), to / entry.path().filename());
    if (error) fail(from, "read", error.value());
}

}  // namespace platform
