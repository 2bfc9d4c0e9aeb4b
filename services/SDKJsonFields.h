// Reading the integer and text fields of the host's JSON messages and remote parameters.
// Only a whole number within int's range counts as an integer; anything else is "wrong kind".
#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>

namespace sdkjson {

enum class Kind { Absent, Wrong, Good };

template <class T>
struct Field {
    Kind kind = Kind::Absent;
    T value{};
};

inline Field<int> Int(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return {Kind::Wrong, 0};
    auto it = j.find(key);
    if (it == j.end()) return {Kind::Absent, 0};
    if (!it->is_number_integer()) return {Kind::Wrong, 0};
    if (it->is_number_unsigned()) {
        auto v = it->get<unsigned long long>();
        if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return {Kind::Wrong, 0};
        return {Kind::Good, static_cast<int>(v)};
    }
    auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return {Kind::Wrong, 0};
    return {Kind::Good, static_cast<int>(v)};
}

inline Field<std::string> String(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return {Kind::Wrong, {}};
    auto it = j.find(key);
    if (it == j.end()) return {Kind::Absent, {}};
    if (!it->is_string()) return {Kind::Wrong, {}};
    return {Kind::Good, it->get<std::string>()};
}

// The message as text for the log, whatever bytes its strings hold.
inline std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdkjson
