#pragma once

#include "platform/storage/files.h"
#include "platform/storage/value.h"

namespace platform {

/// Named keys and values that outlast the run, in "<name>.json" of the storage directory.
///
/// The last good copy is kept beside it. A file that cannot be read as a record (not JSON, larger than any record can
/// be, or something other than a regular file in its place) is set aside, never overwritten, and that copy is used; so
/// it is when the file is missing. A file or copy that cannot be read for another reason (no permission, an I/O
/// error) is not damaged: it is left as it is, and nothing is written in this run, so that all of it is there again
/// once it can be read. So it is when a damaged file cannot be set aside.
class Record {
public:
    /// A full record of the game is about 10 KB; this leaves room for a hundred times as much, and keeps what reading
    /// takes to a few tens of MiB whatever the folder holds.
    static constexpr uintmax_t MAX_BYTES = uintmax_t{1} << 20;
    /// A full record holds about 700 values. Each takes some tens of bytes in memory, whatever its few in the file.
    static constexpr size_t MAX_VALUES = size_t{1} << 16;

    /// The one record of that name. Throws an `Error` for a name that is not a plain file name.
    static std::shared_ptr<Record> open(const std::string& name);
    /// The record of that name as it stands, for a record that this program reads but never writes: a damaged file is
    /// left as it is, and reads as empty. Throws as `open` does.
    static std::shared_ptr<const Record> read(const std::string& name);
    explicit Record(Path file);

    const Value& get(std::string_view key) const;
    void set(const std::string& key, Value value) { _values[key] = std::move(value); }
    void clear() { _values.clear(); }
    /// Writes the whole record at once. Throws an `Error` that names the file and the cause when it cannot, and the old
    /// file then stays whole. False, and nothing written, in a run that leaves the files as they are.
    bool flush();
    /// Why nothing is written in this run, if that is so.
    const std::optional<std::string>& kept() const { return _kept; }

    /// For a file that was read but lost values in the reading: sets it aside, and takes the last good copy in its
    /// place when that can be read. When it cannot, or the values came from that copy already, they stay as they are.
    /// True when the copy was taken.
    bool setAside(std::string_view cause);
    /// The last good copy is not written again in this run: what the record holds now lost values in reading.
    void keepSpare() { _writeSpare = false; }

private:
    struct Untouched {};
    Record(Path file, Untouched);

    static Path _fileOf(const std::string& name);
    struct Failure {
        std::string cause;
        bool unreachable = false;  ///< not for what the file holds
    };
    /// What went wrong, or nothing when the file's values were taken.
    std::optional<Failure> _load(const Path& file);
    bool _loadSpare();
    /// False when it cannot be, which is logged, and the files are then kept as they are.
    bool _setAside(std::string_view cause);
    /// Nothing is written in this run; logged once, with the cause.
    void _keep(std::string_view cause);
    Path _spareFile() const { return _file.string() + ".bak"; }

    Path _file;
    Value::Map _values;
    bool _writeSpare = true;
    bool _fromFile = false;  ///< the values are those of the file, not of the last good copy
    std::optional<std::string> _kept;
};

}  // namespace platform
