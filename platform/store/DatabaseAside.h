// Putting a settings database out of the way without losing a byte of it: a damaged file is
// renamed, not deleted, so that the player's data can still be looked at or rescued.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// "yyyymmdd-hhmmss" in UTC.
std::string UtcStamp(std::chrono::system_clock::time_point at);

// A free name beside `file`: "<name>.<label>-<UTC stamp>", with "-2", "-3"... added when that
// name (or one of its journal files) is already taken.
std::filesystem::path FreeAsidePath(const std::filesystem::path& file, std::string_view label);

// A free name for a key of the store set aside: "<key>.<label>-<UTC stamp>", with "-2",
// "-3"... added while `taken` says the name is in use.
std::string FreeAsideKey(std::string_view key, std::string_view label,
                         std::chrono::system_clock::time_point at,
                         const std::function<bool(std::string_view)>& taken);
// Whether `key` is a name FreeAsideKey gives with the label "damaged".
bool IsDamagedAsideKey(std::string_view key);

// Renames `file` to `target` together with the journal files SQLite keeps beside it ("-wal",
// "-shm", "-journal" become `target` + the same suffix, so the moved copy still opens as one
// database). The journals go first: a fresh database at the old path must never meet an old
// write-ahead log. On failure whatever was moved is put back and `error` says why.
bool MoveDatabaseAside(const std::filesystem::path& file, const std::filesystem::path& target,
                       std::string& error);

}  // namespace platform
