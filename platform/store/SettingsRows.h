// What reading the settings table gives: the rows that are values of the store, and the rows
// that are not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/SettingValue.h"

namespace platform {

// A row of the settings table that is not a value of the store: an unknown kind, a value of
// the wrong type (raw bytes where text belongs, text where a number belongs). It is left in
// the file as it is.
struct UnreadableRow {
    std::int64_t rowid = 0;
    std::string key;  // a key that is not text is shown by its bytes, \xNN where not UTF-8
    std::string why;
};

struct SettingsRows {
    SettingsMap values;
    std::vector<UnreadableRow> unreadable;
};

}  // namespace platform
