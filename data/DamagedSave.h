// A saved key that cannot be read is never overwritten and never dropped: its value moves to
// a key of its own, "<key>.damaged-<UTC yyyymmdd-hhmmss>", where it can be looked at or
// repaired, and the key itself is deleted so that the next start does not trip on it again.
// The settings store does the same by itself for a row it cannot read at all; either way the
// store lists what was put aside, and the main screen's save notice says so.
#pragma once

#include <string>
#include <string_view>

namespace DamagedSave {

// Moves the value of `key` aside (a text value stays text, a number stays a number), with
// `why` kept beside it in the store's record, and returns the new key's name. When the store
// has already set the key aside this run (a row it could not read) that name is returned.
// The change is committed with the store's next Save().
std::string SetAside(std::string_view key, std::string_view why);

// The name `key` was set aside as during this run, or "".
std::string SetAsideAs(std::string_view key);

}  // namespace DamagedSave
