#include "platform/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FILE_MODE = 0644;
constexpr mode_t FOLDER_MODE = 0755;
/// Deeper than anything that the program makes; a set-aside folder deeper than this is left as it is.
constexpr int MAX_REMOVED_DEPTH = 32;

[[noreturn]] void fail(const Path& path, std::string_view verb, int code = errno) {
    throw Error("{}: cannot {} it: {}", path.string(), verb, std::generic_category().message(code));
}

/// Whether a failure to open or read says something of what is there, rather than of the way to it or the disk.
bool saysWhatIsThere(int code) {
    return code == ENOENT || code == ELOOP || code == ENOTDIR || code == EISDIR || code == ENAMETOOLONG;
}

[[noreturn]] void failReading(const Path& path, int code = errno) {
    if (saysWhatIsThere(code)) fail(path, "read", code);
    throw Unreachable("{}: cannot read it: {}", path.string(), std::generic_category().message(code));
}

std::string kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

/// Whether a link in the place of `path`, or of a folder on its way, must not be followed.
bool isStored(const Path& path) {
    const Directories* directories = Singletons::find<Directories>();
    return directories && liesWithin(directories->storage, fs::absolute(path));
}

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
    Descriptor(int folder, const std::string& name, int flags)
        : _fd(::openat(folder, name.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
    Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_fd, other._fd);
        return *this;
    }
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }

    int fd() const { return _fd; }

private:
    int _fd = -1;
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

/// What is at `name` in the folder, a link not followed: its mode, 0 for nothing, or the failure's code as a negative.
int statusIn(int folder, const std::string& name, struct stat& status) {
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return 1;
    return errno == ENOENT || errno == ENOTDIR ? 0 : -errno;
}

/// The names in a folder, but "." and "..".
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0) ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

/// Takes away whatever is at `name`, a folder with all that it holds; a link is removed, never followed.
void removeIn(int folder, const std::string& name, int depth = 0) {
    struct stat status {};
    if (statusIn(folder, name, status) <= 0) return;
    if (!S_ISDIR(status.st_mode)) {
        ::unlinkat(folder, name.c_str(), 0);
        return;
    }
    if (depth >= MAX_REMOVED_DEPTH) return;
    const Descriptor inside(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (inside.fd() < 0) return;
    for (const std::string& each : namesIn(inside.fd())) removeIn(inside.fd(), each, depth + 1);
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

/// The number N of "<name>.damaged-N", or nothing for another name.
std::optional<long> asideNumber(std::string_view entry, std::string_view name) {
    const std::string prefix = std::string(name) + ".damaged-";
    if (!entry.starts_with(prefix) || entry.size() == prefix.size() || entry.size() > prefix.size() + 9)
        return std::nullopt;
    long number = 0;
    for (const char c : entry.substr(prefix.size())) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

/// Renames whatever is at `name` in the folder to "<name>.damaged-N", one more than the last, and keeps only the newest
/// `MAX_SET_ASIDE` of them. Gives the new name; throws an `Error` naming `shown` when it cannot.
std::string setAsideIn(int folder, const std::string& name, const Path& shown) {
    std::set<long> numbers;
    for (const std::string& entry : namesIn(folder)) {
        if (const auto number = asideNumber(entry, name)) numbers.insert(*number);
    }
    for (long number = numbers.empty() ? 1 : *numbers.rbegin() + 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", name, number);
        if (::renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0) {
            numbers.insert(number);
            while (numbers.size() > size_t{MAX_SET_ASIDE}) {
                removeIn(folder, fmt::format("{}.damaged-{}", name, *numbers.begin()));
                numbers.erase(numbers.begin());
            }
            return aside;
        }
        if (errno != EEXIST)
            throw Error("{}: cannot set it aside: {}", shown.string(), std::generic_category().message(errno));
    }
}

/// The folders that this process holds.
struct HeldFolders {
    std::mutex mutex;
    std::multiset<Path> folders;
};
HeldFolders& heldFolders() {
    static HeldFolders held;
    return held;
}

/// The folder that a file lies in, opened, and the file's own name in it.
struct Place {
    Descriptor folder;
    std::string name;
};

/// Opens the folder of `path`. In the storage folder each folder on the way is opened in the one before it without
/// following a link. Nothing when one of them is missing and `making` is false; when it is true the missing ones are
/// made, and a link or anything but a folder in one's place is set aside first. Throws an `Error` for what stands in a
/// folder's place, or an `Unreachable` for a folder that cannot be entered.
std::optional<Place> reach(const Path& path, bool making) {
    const Path absolute = fs::absolute(path);
    Place place{.name = absolute.filename().string()};
    if (!isStored(absolute)) {
        const Path folder = absolute.parent_path();
        std::error_code error;
        if (making) fs::create_directories(folder, error);
        if (error) fail(path, "write", error.value());
        place.folder = Descriptor(folder, O_PATH | O_DIRECTORY);
        if (place.folder.fd() >= 0) return place;
        if (errno == ENOENT && !making) return std::nullopt;
        if (saysWhatIsThere(errno)) fail(path, making ? "write" : "read");
        throw Unreachable("{}: cannot reach it: {}", path.string(), std::generic_category().message(errno));
    }

    // The storage folder itself may be a link: a family may have moved it.
    const Path root = Directories::inst().storage;
    std::error_code error;
    if (making && !fs::is_directory(root, error)) fs::create_directories(root, error);
    place.folder = Descriptor(root, O_PATH | O_DIRECTORY);
    if (place.folder.fd() < 0) {
        if (errno == ENOENT && !making) return std::nullopt;
        if (errno == ENOENT || saysWhatIsThere(errno)) fail(path, making ? "write" : "read");
        throw Unreachable("{}: cannot reach it: {}", path.string(), std::generic_category().message(errno));
    }
    Path reached = root;
    const Path below = absolute.lexically_normal().lexically_relative(root.lexically_normal()).parent_path();
    for (const Path& part : below) {
        const std::string name = part.string();
        reached /= part;
        for (int tries = 0;; ++tries) {
            Descriptor next(place.folder.fd(), name, O_PATH | O_DIRECTORY | O_NOFOLLOW);
            struct stat status {};
            if (next.fd() >= 0 && ::fstat(next.fd(), &status) == 0 && S_ISDIR(status.st_mode)) {
                place.folder = std::move(next);
                break;
            }
            const int code = next.fd() >= 0 ? ENOTDIR : errno;
            const int found = statusIn(place.folder.fd(), name, status);
            if (found < 0 || (found > 0 && S_ISDIR(status.st_mode)) || tries > 2) {
                throw Unreachable("{}: cannot reach it: {} cannot be entered: {}", path.string(), reached.string(),
                                  std::generic_category().message(found < 0 ? -found : code));
            }
            if (!making && found == 0) return std::nullopt;
            if (!making) {
                throw Error("{}: cannot read it: {} is {}, not a folder, and a link is not followed", path.string(),
                            reached.string(), kindOf(status.st_mode));
            }
            if (found > 0) {
                const std::string aside = setAsideIn(place.folder.fd(), name, reached);
                log::error("ERROR : Files : write > {} was {}, not a folder, and was set aside as {}", reached.string(),
                           kindOf(status.st_mode), (reached.parent_path() / aside).string());
            }
            if (::mkdirat(place.folder.fd(), name.c_str(), FOLDER_MODE) != 0 && errno != EEXIST) fail(path, "write");
        }
    }
    return place;
}

/// Takes away the temporaries of `name` that an earlier run left, and sets aside a folder in the file's place.
void clearTheWay(const Place& place, const Path& path, bool held) {
    const int folder = place.folder.fd();
    const std::string older = place.name + ".part";
    const std::string ours = older + "-";
    for (const std::string& entry : namesIn(folder)) {
        if (entry != older && !(held && entry.starts_with(ours))) continue;
        const Path shown = path.parent_path() / entry;
        struct stat status {};
        if (statusIn(folder, entry, status) <= 0) continue;
        if (S_ISDIR(status.st_mode)) {
            const std::string aside = setAsideIn(folder, entry, shown);
            log::error("ERROR : Files : write > {} was a folder, and was set aside as {}", shown.string(),
                       (path.parent_path() / aside).string());
            continue;
        }
        if (!S_ISREG(status.st_mode))
            log::error("ERROR : Files : write > {} was {}, and was removed", shown.string(), kindOf(status.st_mode));
        if (::unlinkat(folder, entry.c_str(), 0) != 0 && errno != ENOENT) fail(path, "write");
    }
    struct stat status {};
    if (statusIn(folder, place.name, status) > 0 && S_ISDIR(status.st_mode)) {
        const std::string aside = setAsideIn(folder, place.name, path);
        log::error("ERROR : Files : write > {} was a folder, and was set aside as {}", path.string(),
                   (path.parent_path() / aside).string());
    }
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

/// What is at `path`, of a stored file as it is reached without following links: 1 with `status` filled, 0 for
/// nothing, -1 for what cannot be reached.
int statusOf(const Path& path, struct stat& status) {
    if (!isStored(path)) return ::lstat(path.c_str(), &status) == 0 ? 1 : 0;
    try {
        const auto place = reach(path, false);
        if (!place) return 0;
        const int found = statusIn(place->folder.fd(), place->name, status);
        return found < 0 ? -1 : found;
    } catch (const Unreachable&) {
        return -1;
    } catch (const Error&) {
        return 0;  // something that is not a folder stands on the way
    }
}

}  // namespace

Directories::Directories(Path applicationFolder, Path storageFolder)
    : application(applicationFolder.empty() ? usualApplicationFolder() : std::move(applicationFolder)),
      storage(fs::absolute(storageFolder.empty() ? usualStorageFolder() : std::move(storageFolder))) {}

StorageLock::StorageLock(const Path& folder) : _folder(fs::absolute(folder)) {
    const auto refuse = [&](std::string_view why) {
        throw Error("{}: it cannot be the folder for saved games: {}", _folder.string(), why);
    };
    struct stat status {};
    if (::lstat(_folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ::stat(_folder.c_str(), &status) != 0) {
        std::error_code ignored;
        refuse(fmt::format("it is a link to {}, which is not there", fs::read_symlink(_folder, ignored).string()));
    }
    std::error_code error;
    if (!fs::exists(_folder, error) && !error) fs::create_directories(_folder, error);
    if (error) refuse(fmt::format("it cannot be made: {}", error.message()));
    _fd = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0 && errno == ENOTDIR && ::stat(_folder.c_str(), &status) == 0)
        refuse(fmt::format("it is {}, not a folder", kindOf(status.st_mode)));
    if (_fd < 0) refuse(fmt::format("it cannot be opened: {}", std::generic_category().message(errno)));
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(_fd);
        if (code == EWOULDBLOCK)
            throw FolderInUse("{}: another copy of the game is playing on this folder, and only one can at a time",
                              _folder.string());
        refuse(fmt::format("it cannot be locked: {}", std::generic_category().message(code)));
    }
    const std::scoped_lock guard(heldFolders().mutex);
    heldFolders().folders.insert(_folder.lexically_normal());
}

StorageLock::~StorageLock() {
    {
        const std::scoped_lock guard(heldFolders().mutex);
        auto& folders = heldFolders().folders;
        if (const auto found = folders.find(_folder.lexically_normal()); found != folders.end()) folders.erase(found);
    }
    ::close(_fd);  // which lets the lock go
}

bool StorageLock::held() {
    const Directories* directories = Singletons::find<Directories>();
    const std::scoped_lock guard(heldFolders().mutex);
    return directories && heldFolders().folders.contains(directories->storage.lexically_normal());
}

Path shippedAsset(std::string_view below) { return Directories::inst().application / "assets" / below; }

bool isFile(const Path& path) {
    if (!isStored(path)) {
        std::error_code ignored;
        return fs::is_regular_file(path, ignored);
    }
    struct stat status {};
    return statusOf(path, status) > 0 && S_ISREG(status.st_mode);
}

bool isPresent(const Path& path) {
    struct stat status {};
    return statusOf(path, status) != 0;
}

std::string kindOf(const Path& path) {
    struct stat status {};
    const int found = statusOf(path, status);
    return found > 0 ? kindOf(status.st_mode) : found == 0 ? "nothing" : "something that cannot be reached";
}

Path setAside(const Path& path) {
    std::optional<Place> place;
    try {
        place = reach(path, false);
    } catch (const Error& error) {
        throw Error("{}: cannot set it aside: {}", path.string(), error.what());
    }
    if (!place) throw Error("{}: cannot set it aside: {}", path.string(), std::generic_category().message(ENOENT));
    return fs::absolute(path).parent_path() / setAsideIn(place->folder.fd(), place->name, path);
}

void removeFile(const Path& path) {
    try {
        if (const auto place = reach(path, false)) ::unlinkat(place->folder.fd(), place->name.c_str(), 0);
    } catch (const Error&) {
        // Nothing of it can be there.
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
    Descriptor file;
    if (isStored(path)) {
        const auto place = reach(path, false);
        if (!place) fail(path, "read", ENOENT);
        file = Descriptor(place->folder.fd(), place->name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
        struct stat status {};
        if (file.fd() < 0 && errno == ELOOP && statusIn(place->folder.fd(), place->name, status) > 0 &&
            S_ISLNK(status.st_mode))
            throw Error("{}: cannot read it: it is a link, which is not followed", path.string());
    } else {
        file = Descriptor(path, O_RDONLY | O_NONBLOCK);
    }
    struct stat status {};
    if (file.fd() < 0) failReading(path);
    if (::fstat(file.fd(), &status) != 0) failReading(path);
    if (!S_ISREG(status.st_mode))
        throw Error("{}: cannot read it: it is {}, not a regular file", path.string(), kindOf(status.st_mode));
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > maxBytes)
        throw Error("{}: cannot read it: it holds {} bytes, more than the {} that it can", path.string(), size,
                    maxBytes);

    Bytes bytes(size);
    if (!transfer(::read, file.fd(), std::span(bytes))) failReading(path);
    return bytes;
}

std::string readText(const Path& path) { return std::string(asText(readFile(path))); }

void writeFile(const Path& path, std::span<const uint8_t> bytes) {
    static std::atomic<unsigned> written = 0;
    const Place place = *reach(path, true);
    const int folder = place.folder.fd();
    clearTheWay(place, path, isStored(path) && StorageLock::held());

    // Named by this process and this write, so that no other writer ever takes it for one of its own.
    const std::string temporary = fmt::format("{}.part-{}-{}", place.name, ::getpid(), ++written);
    const Descriptor file(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    if (!transfer(::write, file.fd(), bytes) || ::fsync(file.fd()) != 0 ||
        ::renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) {
        const int code = errno;
        if (file.fd() >= 0) ::unlinkat(folder, temporary.c_str(), 0);
        fail(path, "write", code);
    }
    ::fsync(Descriptor(folder, ".", O_RDONLY | O_DIRECTORY).fd());  // so that the new name outlasts a power cut
}

void writeFile(const Path& path, std::string_view text) { writeFile(path, asBytes(text)); }

void appendFile(const Path& path, std::string_view text) {
    const Place place = *reach(path, true);
    const Descriptor file(place.folder.fd(), place.name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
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
