// One value of the settings store: a key holds either a string or a float, never both.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

using SettingValue = std::variant<std::string, float>;

// Keys in byte order; std::less<> lets lookups take a std::string_view without a copy.
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

}  // namespace platform
