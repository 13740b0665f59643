#pragma once

#include "framework/prelude.h"
#include "platform/storage/record.h"

namespace framework {

/// Keys and values that outlast the run. Objects of the same name share one record. Every failure is a line in the log
/// and a plain result.
class SharedData {
public:
    /// A name with a blank in it is refused.
    explicit SharedData(std::string name);

    /// One key of a record that this program only reads: the record is never written, nor set aside when it is damaged.
    /// Null for a key that is not there, and after a failure.
    static Value read(const std::string& name, std::string_view key);

    /// Writes the record to storage before it returns.
    bool save(const std::string& key, Value value) { return saveAll({{key, std::move(value)}}); }
    /// The same for many keys, in one write: all of them reach the disk, or none.
    bool saveAll(const Value::Map& values);
    /// Null for a key that is not there.
    Value get(std::string_view key);
    bool clear() { return replaceAll({}); }
    /// Clears and saves in one write.
    bool replaceAll(const Value::Map& values);

    /// For a record that lost values in reading: its file is set aside, and its last good copy read in its place when
    /// there is one that can be. True when the copy was taken; otherwise the values stay as they were read.
    bool setAside(std::string_view cause);
    /// The last good copy is not written again in this run.
    void keepSpare();

    std::optional<std::string> objName;

private:
    bool _checkObjName() const;
    bool _open();
    bool _flushData();

    std::shared_ptr<Record> _record;
};

}  // namespace framework
