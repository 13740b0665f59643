#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/core/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t MAX_FILE_SIZE = uintmax_t{128} << 20;
constexpr mode_t FILE_MODE = 0644;

[[noreturn]] void fail(const Path& path, std::string_view verb, int code = errno) {
    throw Error("{}: cannot {} it: {}", path.string(), verb, std::generic_category().message(code));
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

Bytes readFile(const Path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > MAX_FILE_SIZE) fail(path, "read", error ? error.value() : EFBIG);

    Bytes bytes(size);
    const Descriptor file(path, O_RDONLY);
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
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!transfer(::write, file.fd(), bytes) || ::fsync(file.fd()) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        fail(path, "write", code);
    }
    ::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).fd());  // so that the new name outlasts a power cut
}

void writeFile(const Path& path, std::string_view text) { writeFile(path, asBytes(text)); }

void copyOver(const Path& from, const Path& to) {
    std::error_code error;
    if (!fs::is_directory(from, error)) return writeFile(to, readFile(from));
    for (const auto& entry : fs::directory_iterator(from, error)) copyOver(entry.path(), to / entry.path().filename());
    if (error) fail(from, "read", error.value());
}

}  // namespace platform
