#include "platform/storage/record.h"

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

struct OpenRecords {
    std::map<std::string, std::shared_ptr<Record>> byName;
};

void setAside(const Path& file) {
    Path aside;
    for (int number = 1; aside.empty() || isFile(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) throw Error("{}: it is damaged, and cannot be set aside: {}", file.string(), error.message());
    log::error("ERROR : Record : open > {} is damaged, and was set aside as {}", file.string(), aside.string());
}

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
    if (isFile(_file)) {
        if (_load(_file)) return;
        setAside(_file);
    }
    // Without the file but with a damaged one beside it, an earlier run set it aside and ended before it wrote a new
    // one.
    if (isFile(_file.string() + ".damaged-1") && isFile(_spareFile())) _load(_spareFile());
}

Record::Record(Path file, Untouched) : _file(std::move(file)) {
    if (isFile(_file) && !_load(_file)) {
        log::error("ERROR : Record : read > {} is damaged, and was read as empty and left as it is", _file.string());
    }
}

const Value& Record::get(std::string_view key) const {
    static const Value nothing;
    const auto found = _values.find(key);
    return found == _values.end() ? nothing : found->second;
}

void Record::flush() {
    const std::string json = Value(_values).toJson();
    writeFile(_file, json);
    try {
        writeFile(_spareFile(), json);
    } catch (const Error& error) {
        log::error("ERROR : Record : flush > the record is saved, but not its spare copy: {}", error.what());
    }
}

bool Record::_load(const Path& file) {
    const auto value = Value::fromJson(readText(file));
    const auto* map = value ? value->as<Value::Map>() : nullptr;
    if (map) _values = *map;
    return map != nullptr;
}

}  // namespace platform
