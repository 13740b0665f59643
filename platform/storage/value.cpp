#include "platform/storage/value.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int MAX_DEPTH = 64;

Value fromLibrary(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_unsigned() && json.get<uint64_t>() > std::numeric_limits<int64_t>::max())
        return json.get<double>();
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(fromLibrary(item));
        return list;
    }
    if (!json.is_object()) return nullptr;
    Value::Map map;
    for (const auto& [key, item] : json.items()) map[key] = fromLibrary(item);
    return map;
}

struct ToLibrary {
    template <class Scalar>
    Json operator()(const Scalar& scalar) const {
        return scalar;
    }
    Json operator()(const Value::List& list) const {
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

std::optional<Value> Value::fromJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > MAX_DEPTH); };
    const Json json = Json::parse(text, watchDepth, false);
    if (json.is_discarded() || tooDeep) return std::nullopt;
    return fromLibrary(json);
}

std::string Value::toJson() const {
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

bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace platform
