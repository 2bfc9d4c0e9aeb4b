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
// Nothing the player has is lost when the file misbehaves (Health() tells how it stands):
// - The file can be read but not written (a read-only folder or file): its keys are read
//   without writing anything, play goes on from them, and every Save() tries to open the
//   file for writing again; the first one that can writes everything the store holds.
// - The file cannot be opened or read at all (permissions, a directory in the way, the lock
//   held by another process while opening): the error names the file, the store runs in
//   memory and every Save() tries to open the file again. It is never truncated or
//   replaced. If it opens later and already holds keys that pending writes would replace,
//   it is first copied to "<name>.unread-<UTC yyyymmdd-hhmmss>", and its other keys join the
//   map.
// - The file is locked when saving: Save() fails with a clear error and keeps the pending
//   writes for the next Save().
// - The file is not a database or is damaged (found by its header, by PRAGMA quick_check or
//   by the layout of its settings table when opening, or by any statement later): it is
//   renamed to "<name>.damaged-<UTC yyyymmdd-hhmmss>" with its "-wal", "-shm" and
//   "-journal" files (which get the same new name plus their suffix, so the moved copy still
//   opens as it was; SQLite may have added an empty "-wal" while reading it), and a fresh
//   database starts at the original path. Nothing is written to it first. A file refused
//   only for its header (a format version this SQLite would not write) is read first where
//   SQLite can, and its keys go into the fresh file. Whatever the store held is written into
//   the fresh file at the next Save().
// - One row of the file cannot be read (an unknown kind, a value of the wrong type such as
//   raw bytes where text belongs): that key alone reads as absent, and the next Save() renames
//   its row, untouched, to "<key>.damaged-<UTC yyyymmdd-hhmmss>" before it writes anything
//   else. Such a row is left as it is on later starts.
//
// The destructor does not save: a game assembles a save from several keys and then calls
// Save(), and a save made implicitly while it was half-way could commit a mix of old and
// new. Unsaved changes at destruction are reported with a warning. Use from one thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/SettingValue.h"
#include "store/SettingsRows.h"
#include "store/StoreHealth.h"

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
    // Moves the value of `key` (a string stays a string, a float a float) to
    // "<key>.damaged-<UTC yyyymmdd-hhmmss>" (with "-2", "-3"... when that is taken), for a
    // value its user cannot make sense of; `why` is kept with the record in Health(). Returns
    // the new key, or "" when `key` is absent. Committed by the next Save().
    std::string SetKeyAside(std::string_view key, std::string_view why);

    // Writes all pending changes in one transaction. True when they are all on disk; false
    // (with LastError()) when not, and then every pending change is kept for the next Save().
    bool Save();
    bool HasUnsavedChanges() const { return !pending_.empty() || !renames_.empty(); }

    // True while the store has the file open; false while it runs in memory only.
    bool IsPersistent() const;
    // What went wrong last, naming the file; empty once a Save() has succeeded.
    const std::string& LastError() const { return lastError_; }
    // Where earlier data of the player's was put aside during this run (a damaged file moved
    // away, or a copy of a file that could not be read at first); empty if nothing was.
    const std::filesystem::path& RecoveredFrom() const { return recoveredFrom_; }
    const std::filesystem::path& File() const { return file_; }
    StoreHealth Health() const;

  private:
    // An unreadable row waiting for the next save to rename it.
    struct PendingRename {
        std::int64_t rowid = 0;
        std::string from, to;
    };

    SettingsStore() = default;
    bool Connect();
    bool Adopt(std::unique_ptr<SettingsDatabase> db, SettingsRows onDisk);
    void TakeRows(SettingsRows rows);
    bool ReadWithoutWriting(const std::string& why);
    void Salvage();
    void PlanRenames(const std::vector<UnreadableRow>& rows);
    bool SetDamagedFileAside(const std::string& why);
    bool Fail(std::string message);
    void MarkChanged(std::string_view key);
    bool Taken(std::string_view key) const;

    std::filesystem::path file_;
    std::unique_ptr<SettingsDatabase> db_;
    SettingsMap values_;
    std::set<std::string, std::less<>> pending_;  // changed or deleted since the last save
    bool fileRead_ = false;                       // the file's keys have been read this run
    bool memoryOnly_ = false;
    bool readOnly_ = false;  // the file was read but could not be opened for writing
    bool failing_ = false;   // the last attempt to reach the file failed
    std::string lastError_;
    std::filesystem::path recoveredFrom_;
    std::vector<PendingRename> renames_;
    // Keys the file holds in rows the store cannot read: rows set aside on an earlier start,
    // and the names rows are about to be renamed to.
    std::set<std::string, std::less<>> reserved_;
    std::vector<SetAsideRecord> setAside_;
};

}  // namespace platform
