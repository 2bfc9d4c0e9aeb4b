// Backups of the settings database in "backups/" of the data folder: consistent copies taken
// with SQLite's online backup while the game may be writing, named by the UTC moment and the
// reason ("save-20261225-174512-start.db"), the newest ten kept.
//
// A backup name comes from the player (the command line, the game's list): only a name that
// is exactly one of the listed backups is accepted, so no name can reach a file outside the
// folder or anything in it that is not a backup.
//
// What can go wrong, and what happens then:
// - There is no database yet, or the folder cannot be written: no backup, the error says
//   why; the game plays on.
// - A backup cannot be read as a settings database, or holds progress the game cannot load:
//   it is refused by name and the current save stays as it is.
// - The current database is damaged beyond reading: it is moved aside as the store does
//   ("scrapline.db.damaged-<stamp>") and the backup takes its place.
// A restore first keeps the save it replaces as one more backup ("...-before-restore.db").
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SaveBackups {

inline constexpr std::size_t kKept = 10;
inline constexpr const char* kFolder = "backups";
inline constexpr const char* kDatabaseName = "scrapline.db";

struct Entry {
    std::string name;  // the file name, which is what the player gives to restore it
    std::filesystem::path file;
    std::uintmax_t bytes = 0;
    std::string takenUtc;  // "2026-12-25 17:45:12"
    std::string reason;    // "start", "hourly", "before-import", "before-restore"
};

// The backups of the data folder, newest first.
std::vector<Entry> List(const std::filesystem::path& dataDir);

// Copies the folder's database into a new backup and, unless `prune` is false, removes all
// but the newest kKept. Returns the new backup's name, or nothing with `error` set.
std::optional<std::string> Make(const std::filesystem::path& dataDir, std::string_view reason,
                                std::string& error, bool prune = true);
void Prune(const std::filesystem::path& dataDir);

// The listed backup called exactly `name`; nothing (with `error`) for any other name.
std::optional<Entry> Find(const std::filesystem::path& dataDir, std::string_view name,
                          std::string& error);

struct RestoreResult {
    bool ok = false;
    std::string message;  // what happened, or why nothing did
    std::string keptAs;   // the backup of the save that was replaced, when there was one
};
// Puts the backup `name` in place of the folder's database. The database must not be open in
// this process meanwhile (the game closes its store first). With `checkWithLoaders`, the
// backup's progress must also load cleanly with the game's loaders (SaveCheck); without, only
// its readability as a settings database is checked (for a game whose own files are broken).
RestoreResult Restore(const std::filesystem::path& dataDir, std::string_view name,
                      bool checkWithLoaders);

}  // namespace SaveBackups
