#pragma once

#include "platform/storage/files.h"
#include "platform/storage/value.h"

namespace platform {

/// Named keys and values that outlast the run, in "<name>.json" of the storage directory.
///
/// The last good copy is kept beside it. A file that cannot be parsed is set aside, never overwritten, and that copy is
/// used.
class Record {
public:
    /// The one record of that name. Throws an `Error` for a name that is not a plain file name, or a file that is there
    /// but cannot be read.
    static std::shared_ptr<Record> open(const std::string& name);
    /// The record of that name as it stands, for a record that this program reads but never writes: a damaged file is
    /// left as it is, and reads as empty. Throws as `open` does.
    static std::shared_ptr<const Record> read(const std::string& name);
    explicit Record(Path file);

    const Value& get(std::string_view key) const;
    void set(const std::string& key, Value value) { _values[key] = std::move(value); }
    void clear() { _values.clear(); }
    /// Writes the whole record at once. Throws an `Error` when it cannot, and the old file then stays whole.
    void flush();

private:
    struct Untouched {};
    Record(Path file, Untouched);

    static Path _fileOf(const std::string& name);
    bool _load(const Path& file);
    Path _spareFile() const { return _file.string() + ".bak"; }

    Path _file;
    Value::Map _values;
};

}  // namespace platform
