/*
 * Keeps keys and values in a stored record and turns storage errors into log lines and plain
 * results. The record is opened at first use and then kept, so the public instance methods go
 * through `_open` before they touch it. Writes set values on the record first, and `_flushData`
 * then sends them to storage.
 */
#include "framework/utils/shared_data.h"

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace framework {

SharedData::SharedData(std::string name) {
    // A refused name leaves `objName` unset, and every later call then fails in `_checkObjName`.
    if (name.find(' ') == std::string::npos) {
        objName = std::move(name);
    } else {
        log::error("Error [SharedData : constructor]: Name not valid.");
    }
}

Value SharedData::read(const std::string& name, std::string_view key) {
    // This object only checks the name; `_open` is bypassed.
    const SharedData data(name);
    if (!data._checkObjName()) return {};
    try {
        return Record::read(*data.objName)->get(key);
    } catch (const Error& error) {
        log::error("Error [SharedData : get sharedObject]: Unable to create SharedObject. {}", error.what());
        return {};
    }
}

bool SharedData::saveAll(const Value::Map& values) {
    if (!_open()) return false;
    for (const auto& [key, value] : values) _record->set(key, value);
    // A failed flush does not take back the values set above.
    return _flushData();
}

Value SharedData::get(std::string_view key) { return _open() ? _record->get(key) : Value(); }

bool SharedData::replaceAll(const Value::Map& values) {
    if (!_open()) return false;
    _record->clear();
    return saveAll(values);
}

bool SharedData::_checkObjName() const {
    if (objName && !objName->empty()) return true;
    log::error("Error [SharedData : _checkObjName]: The SharedObject's name was not valid.");
    return false;
}

bool SharedData::_open() {
    if (!_checkObjName()) return false;
    try {
        // A failed opening leaves `_record` null, so the next call tries again.
        if (!_record) _record = Record::open(*objName);
    } catch (const Error& error) {
        log::error("Error [SharedData : get sharedObject]: Unable to create SharedObject. {}", error.what());
    }
    return _record != nullptr;
}

bool SharedData::setAside(std::string_view cause) {
    if (!_open()) return false;
    try {
        return _record->setAside(cause);
    } catch (const Error& error) {
        log::error("Error [SharedData : setAside]: Could not set the damaged data aside. {}", error.what());
        // The damaged data was not set aside, so the last good copy must be kept from being
        // overwritten by later saves.
        _record->keepSpare();
        return false;
    }
}

void SharedData::keepSpare() {
    if (_open()) _record->keepSpare();
}

bool SharedData::_flushData() {
    try {
        return _record->flush();
    } catch (const Error& error) {
        log::error("Error [SharedData : _flushData]: Could not flush the data. {}", error.what());
        return false;
    }
}

}  // namespace framework
