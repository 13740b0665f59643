#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// What a record can hold: null, a boolean, a whole number, a real, a text, a list or a map.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using Data = std::variant<std::nullptr_t, bool, int64_t, double, std::string, List, Map>;

    Value(std::nullptr_t = nullptr) {}
    Value(bool flag) : _data(flag) {}
    Value(int whole) : _data(int64_t{whole}) {}
    Value(int64_t whole) : _data(whole) {}
    Value(double real) : _data(real) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(List list) : _data(std::move(list)) {}
    Value(Map map) : _data(std::move(map)) {}

    /// Nothing when the text is not JSON, is nested absurdly deep, or holds more than `maxValues` values (each list,
    /// map and scalar counts one).
    static std::optional<Value> fromJson(std::string_view text, size_t maxValues = SIZE_MAX);
    std::string toJson() const;

    bool isNull() const { return as<std::nullptr_t>() != nullptr; }
    /// Null when it holds something else.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_data);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&_data);
    }
    /// A whole number or a real.
    std::optional<double> number() const;
    /// A map's entry; a null value when there is none, or this is no map.
    const Value& operator[](std::string_view key) const;

    const Data& data() const { return _data; }
    bool operator==(const Value& other) const;

private:
    Data _data;
};

}  // namespace platform
