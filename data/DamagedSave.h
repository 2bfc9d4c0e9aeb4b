// A saved key that cannot be read is never overwritten and never dropped: its value moves to
// a key of its own, "<key>.damaged-<UTC yyyymmdd-hhmmss>", where it can be looked at or
// repaired, and the key itself is deleted so that the next start does not trip on it again.
#pragma once

#include <string>
#include <string_view>

namespace DamagedSave {

// Moves the value of `key` aside (a text value stays text, a number stays a number) and
// returns the new key's name. The change is committed with the store's next Save().
std::string SetAside(std::string_view key);

// The name the value would be moved to now: "<key>.damaged-<stamp>", with "-2", "-3"...
// when that name is taken.
std::string FreeAsideKey(std::string_view key);

}  // namespace DamagedSave
