/*
 * Turns JSON text into values and back. The library's parser calls the builder for each piece of
 * the text; lists and maps wait on a stack until they end, and then join the one around them or
 * become the result. A callback that returns false stops the parse, and `fromJson` then gives
 * nothing. Writing goes the other way by recursion, through a tree of the library's own.
 */
#include "platform/storage/value.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int MAX_DEPTH = 64;

bool isContainer(const Value& value) { return value.as<Value::List>() || value.as<Value::Map>(); }

/// Builds the values straight from the text, with no tree of the library's own beside them.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(size_t maxValues) : _valuesLeft(maxValues) {}

    bool null() override { return _put(nullptr); }
    bool boolean(bool flag) override { return _put(flag); }
    bool number_integer(int64_t whole) override { return _put(whole); }
    // 9223372036854775807 stays a whole number, while 9223372036854775808 no longer fits and
    // becomes a real.
    bool number_unsigned(uint64_t whole) override {
        if (whole > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return _put(static_cast<double>(whole));
        return _put(static_cast<int64_t>(whole));
    }
    bool number_float(double real, const std::string&) override { return _put(real); }
    bool string(std::string& text) override { return _put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return _open(Value::Map{}); }
    bool key(std::string& name) override {
        _keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return _close(); }
    bool start_array(size_t) override { return _open(Value::List{}); }
    bool end_array() override { return _close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    std::optional<Value> result;

private:
    bool _open(Value container) {
        // With 64 containers begun a 65th still opens, and a 66th fails. A container is counted
        // here, at its start, so an oversized text is stopped early.
        if (_begun.size() > MAX_DEPTH || _valuesLeft-- == 0) return false;
        _begun.push_back(std::move(container));
        return true;
    }
    bool _close() {
        Value done = std::move(_begun.back());
        _begun.pop_back();
        return _put(std::move(done));
    }
    bool _put(Value value) {
        // Containers were counted when they began, so only scalars count here. With `maxValues` 2,
        // [1] passes, but the second item of [1,2] finds 0 left and ends the parse.
        if (!isContainer(value) && _valuesLeft-- == 0) return false;
        if (_begun.empty()) {
            result = std::move(value);
        } else if (auto* list = _begun.back().as<Value::List>()) {
            list->push_back(std::move(value));
        } else {
            // A key given twice keeps its last value. For {"a":{"b":1}} the keys stack up as a, b:
            // 1 takes b, then the finished inner map takes a.
            _begun.back().as<Value::Map>()->insert_or_assign(std::move(_keys.back()), std::move(value));
            _keys.pop_back();
        }
        return true;
    }

    std::vector<Value> _begun;  ///< the lists and maps begun and not yet ended, outermost first
    std::vector<std::string> _keys;
    size_t _valuesLeft;  ///< of the maps begun, each waiting for its value
};

struct ToLibrary {
    template <class Scalar>
    Json operator()(const Scalar& scalar) const {
        return scalar;
    }
    Json operator()(const Value::List& list) const {
        // Starting from an array, not a default `Json`, makes an empty list come out as [] rather
        // than null; the map below does likewise.
        Json json = Json::array();
        for (const Value& item : list) json.push_back(std::visit(*this, item.data()));
        return json;
    }
    Json operator()(const Value::Map& map) const {
        Json json = Json::object();
        for (const auto& [key, item] : map) json[key] = std::visit(*this, item.data());
        return json;
    }
};

}  // namespace

std::optional<Value> Value::fromJson(std::string_view text, size_t maxValues) {
    Builder builder(maxValues);
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Value::toJson() const {
    // Text that is not valid UTF-8 has its bad bytes replaced, where the library's default would
    // throw.
    return std::visit(ToLibrary{}, _data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<double> Value::number() const {
    if (const auto* whole = as<int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = as<double>()) return *real;
    return std::nullopt;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value nothing;
    const Map* map = as<Map>();
    if (!map) return nothing;
    const auto found = map->find(key);
    return found == map->end() ? nothing : found->second;
}

// The type counts as well: the whole number 1 differs from the real 1.0.
bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace platform
