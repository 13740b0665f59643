/*
 * Keeps each record in a JSON file with a spare copy beside it, and decides on opening which of
 * the two supplies the values. `open` builds a record once per name and shares it, while `read`
 * borrows that shared one or loads a detached copy without changing any file. Two states steer
 * later writes: `_kept`, once set, stops `flush` altogether, and `_writeSpare` governs the spare
 * alone. Loading replaces the values only on success, so a failed attempt leaves the earlier ones
 * standing.
 */
#include "platform/storage/record.h"

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

struct OpenRecords {
    std::map<std::string, std::shared_ptr<Record>> byName;
};

}  // namespace

std::shared_ptr<Record> Record::open(const std::string& name) {
    const Path file = _fileOf(name);
    // The reference is to the map's own slot, so the assignment below registers the record. If the
    // constructor throws, the slot stays null and the next `open` tries again, which is why `read`
    // tests for null too.
    std::shared_ptr<Record>& record = singleton<OpenRecords>().byName[name];
    if (!record) record = std::make_shared<Record>(file);
    return record;
}

std::shared_ptr<const Record> Record::read(const std::string& name) {
    const Path file = _fileOf(name);
    const auto& open = singleton<OpenRecords>().byName;
    if (const auto found = open.find(name); found != open.end() && found->second) return found->second;
    return std::shared_ptr<const Record>(new Record(file, Untouched{}));
}

Path Record::_fileOf(const std::string& name) {
    // The length is given so that the NUL counts as a forbidden character; without it the view
    // would end after the slash.
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        throw Error("'{}' cannot be the name of a record", name);
    }
    return Directories::inst().storage / (name + ".json");
}

Record::Record(Path file) : _file(std::move(file)) {
    if (isPresent(_file)) {
        const auto failure = _load(_file);
        _fromFile = !failure;
        // An unreachable file skips the setting aside below but still goes on to the spare, so the
        // run may have values to work with even though it writes none.
        if (failure && failure->unreachable) _keep(failure->cause);
        if (!failure) {
            // Its spare is written at every save: one that is there but cannot be read must not be written over.
            try {
                if (isPresent(_spareFile())) readFile(_spareFile(), MAX_BYTES + 1);
            } catch (const Unreachable& error) {
                _keep(error.what());
            } catch (const Error&) {
                // A damaged spare is written over at the next save.
            }
            return;
        }
        if (!failure->unreachable) _setAside(failure->cause);
    }
    // The file is damaged, or missing: an earlier run set it aside and ended before it wrote a new one, or something
    // else took it away. Either way the last good copy serves.
    _loadSpare();
}

Record::Record(Path file, Untouched) : _file(std::move(file)) {
    if (!isPresent(_file)) return;
    if (const auto failure = _load(_file))
        log::error("ERROR : Record : read > {}; it was read as empty and left as it is", failure->cause);
}

const Value& Record::get(std::string_view key) const {
    static const Value nothing;
    const auto found = _values.find(key);
    return found == _values.end() ? nothing : found->second;
}

bool Record::flush() {
    if (_kept) return false;
    const std::string json = Value(_values).toJson();
    // The file goes first: if writing it throws, the spare has not been touched.
    writeFile(_file, json);
    if (!_writeSpare) return true;
    try {
        writeFile(_spareFile(), json);
    } catch (const Error& error) {
        log::error("ERROR : Record : flush > the record is saved, but not its spare copy: {}", error.what());
    }
    return true;
}

bool Record::setAside(std::string_view cause) {
    bool taken = false;
    if (_fromFile) {
        if (!_kept) _setAside(fmt::format("{}: {}", _file.string(), cause));
        // Cleared so that a second call neither moves a file again nor loads the spare over the
        // current values.
        _fromFile = false;
        taken = _loadSpare();
    }
    if (!taken) keepSpare();
    return taken;
}

std::optional<Record::Failure> Record::_load(const Path& file) {
    try {
        auto value = Value::fromJson(asText(readFile(file, MAX_BYTES)), MAX_VALUES);
        auto* map = value ? value->as<Value::Map>() : nullptr;
        if (!map)
            return Failure{fmt::format("{}: it holds no JSON object of at most {} values", file.string(), MAX_VALUES)};
        _values = std::move(*map);
        return std::nullopt;
    } catch (const Unreachable& error) {
        return Failure{error.what(), true};
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

bool Record::_loadSpare() {
    const Path spare = _spareFile();
    if (!isPresent(spare)) return false;
    const auto failure = _load(spare);
    if (failure && failure->unreachable) _keep(failure->cause);
    if (failure && !failure->unreachable)
        log::error("ERROR : Record : open > {}; the spare copy is passed over", failure->cause);
    return !failure;
}

bool Record::_setAside(std::string_view cause) {
    try {
        // Qualified because the plain name would find this class's own member first.
        const Path aside = platform::setAside(_file);
        log::error("ERROR : Record : open > {}; it was set aside as {}", cause, aside.string());
        return true;
    } catch (const Error& error) {
        _keep(fmt::format("{}; {}", cause, error.what()));
        return false;
    }
}

void Record::_keep(std::string_view cause) {
    // The first cause stands; later ones are neither stored nor logged.
    if (_kept) return;
    _kept = cause;
    log::error("ERROR : Record : open > {}; it is left as it is, and nothing is saved until the next start", cause);
}

}  // namespace platform
