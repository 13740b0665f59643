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
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        throw Error("'{}' cannot be the name of a record", name);
    }
    return Directories::inst().storage / (name + ".json");
}

Record::Record(Path file) : _file(std::move(file)) {
    if (isPresent(_file)) {
        const auto failure = _load(_file);
        _fromFile = !failure;
        if (_fromFile) return;
        _setAside(*failure);
    }
    // The file is damaged, or missing: an earlier run set it aside and ended before it wrote a new one, or something
    // else took it away. Either way the last good copy serves.
    _loadSpare();
}

Record::Record(Path file, Untouched) : _file(std::move(file)) {
    if (!isPresent(_file)) return;
    if (const auto failure = _load(_file))
        log::error("ERROR : Record : read > {}; it was read as empty and left as it is", *failure);
}

const Value& Record::get(std::string_view key) const {
    static const Value nothing;
    const auto found = _values.find(key);
    return found == _values.end() ? nothing : found->second;
}

void Record::flush() {
    const std::string json = Value(_values).toJson();
    writeFile(_file, json);
    if (!_writeSpare) return;
    try {
        writeFile(_spareFile(), json);
    } catch (const Error& error) {
        log::error("ERROR : Record : flush > the record is saved, but not its spare copy: {}", error.what());
    }
}

bool Record::setAside(std::string_view cause) {
    bool taken = false;
    if (_fromFile) {
        _setAside(fmt::format("{}: {}", _file.string(), cause));
        _fromFile = false;
        taken = _loadSpare();
    }
    if (!taken) keepSpare();
    return taken;
}

std::optional<std::string> Record::_load(const Path& file) {
    try {
        auto value = Value::fromJson(asText(readFile(file, MAX_BYTES)), MAX_VALUES);
        auto* map = value ? value->as<Value::Map>() : nullptr;
        if (!map) return fmt::format("{}: it holds no JSON object of at most {} values", file.string(), MAX_VALUES);
        _values = std::move(*map);
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

bool Record::_loadSpare() {
    const Path spare = _spareFile();
    if (!isPresent(spare)) return false;
    const auto failure = _load(spare);
    if (failure) log::error("ERROR : Record : open > {}; the spare copy is passed over", *failure);
    return !failure;
}

void Record::_setAside(std::string_view cause) {
    try {
        const Path aside = platform::setAside(_file);
        log::error("ERROR : Record : open > {}; it was set aside as {}", cause, aside.string());
    } catch (const Error& error) {
        throw Error("{}; {}", cause, error.what());
    }
}

}  // namespace platform
