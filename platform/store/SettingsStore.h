// The engine's player preferences: string and float values by key, kept in one SQLite file.
//
// Reads come from a map loaded when the store opens, so they are cheap and a failed write
// never changes what they return. Set and Delete change the map and mark the key; Save()
// writes every marked key in one transaction, so after a crash or a kill the file holds
// either the previous save or the new one, never a mix of both.
//
// A key holds either a string or a float. Reading it as the other kind gives the default,
// as an absent key does ("" or 0 unless another default is given); HasKey() is true for
// both kinds, and setting a key as the other kind replaces it.
//
// Nothing the player has is lost when the file misbehaves:
// - The file cannot be opened or read (permissions, a directory in the way, the lock held
//   by another process while opening): the error names the file, the store runs in memory
//   and every Save() tries to open the file again. It is never truncated or replaced. If it
//   opens later and already holds keys that pending writes would replace, it is first copied
//   to "<name>.unread-<UTC yyyymmdd-hhmmss>" (see RecoveredFrom()), and its other keys join
//   the map.
// - The file is locked when saving: Save() fails with a clear error and keeps the pending
//   writes for the next Save().
// - The file is not a database or is damaged (found by PRAGMA quick_check when opening, or
//   by any statement later): it is renamed to "<name>.damaged-<UTC yyyymmdd-hhmmss>" with its
//   "-wal", "-shm" and "-journal" files (which get the same new name plus their suffix, so
//   the moved copy still opens as it was; SQLite may have added an empty "-wal" while
//   reading it), and a fresh database starts at the original path. Whatever the store held
//   is written into the fresh file at the next Save().
//
// The destructor does not save: a game assembles a save from several keys and then calls
// Save(), and a save made implicitly while it was half-way could commit a mix of old and
// new. Unsaved changes at destruction are reported with a warning. Use from one thread.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/SettingValue.h"

namespace platform {

class SettingsDatabase;

class SettingsStore {
  public:
    // Opens or creates the file and its folder. Never throws; see LastError() and
    // IsPersistent() for how it went.
    explicit SettingsStore(std::filesystem::path dbFile);
    // A store that never touches a file (tests and tools): Save() only forgets what is pending.
    static std::unique_ptr<SettingsStore> InMemory();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string GetString(std::string_view key, std::string_view def = "") const;
    float GetFloat(std::string_view key, float def = 0) const;
    bool HasKey(std::string_view key) const;
    // All keys, in byte order.
    std::vector<std::string> Keys() const;

    void SetString(std::string_view key, std::string_view value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

    // Writes all pending changes in one transaction. True when they are all on disk; false
    // (with LastError()) when not, and then every pending change is kept for the next Save().
    bool Save();
    bool HasUnsavedChanges() const { return !pending_.empty(); }

    // True while the store has the file open; false while it runs in memory only.
    bool IsPersistent() const;
    // What went wrong last, naming the file; empty once a Save() has succeeded.
    const std::string& LastError() const { return lastError_; }
    // Where earlier data of the player's was put aside during this run (a damaged file moved
    // away, or a copy of a file that could not be read at first); empty if nothing was.
    const std::filesystem::path& RecoveredFrom() const { return recoveredFrom_; }
    const std::filesystem::path& File() const { return file_; }

  private:
    SettingsStore() = default;
    bool Connect();
    bool Adopt(std::unique_ptr<SettingsDatabase> db, SettingsMap onDisk);
    bool SetDamagedFileAside(const std::string& why);
    bool Fail(std::string message);
    void MarkChanged(std::string_view key);

    std::filesystem::path file_;
    std::unique_ptr<SettingsDatabase> db_;
    SettingsMap values_;
    std::set<std::string, std::less<>> pending_;  // changed or deleted since the last save
    bool fileRead_ = false;                       // the file's keys have been read this run
    bool memoryOnly_ = false;
    std::string lastError_;
    std::filesystem::path recoveredFrom_;
};

}  // namespace platform
