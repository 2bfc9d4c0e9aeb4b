// The settings table in one SQLite file: opening and checking it, reading it whole, writing
// a batch of changes in one transaction, and copying it. What to do when something fails is
// the settings store's business; this file only says what kind of failure it was.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/SettingsRows.h"

namespace platform {

enum class DatabaseFault {
    None,
    Busy,         // another connection holds the lock; trying again later may work
    Damaged,      // not a database, corrupt, or a settings table of another layout
    Unavailable,  // cannot be opened, read or written (permissions, a directory, I/O, disk full)
};

struct DatabaseResult {
    DatabaseFault fault = DatabaseFault::None;
    std::string message;  // names the file and carries SQLite's own message
    // Damaged only by its header, which this SQLite would not write: it may still read the
    // rows, which can then be carried into a fresh file.
    bool headerOnly = false;

    bool ok() const { return fault == DatabaseFault::None; }
};

// One key to write: `value` is the new value, or null to delete the key.
struct SettingChange {
    std::string_view key;
    const SettingValue* value = nullptr;
};

// An unreadable row to rename, its contents kept byte for byte.
struct RowRename {
    std::int64_t rowid = 0;
    std::string_view to;
};

class SettingsDatabase {
  public:
    // Opens or creates `file` (and its folder) for writing, checks its header, its pages
    // (PRAGMA quick_check) and the layout of its settings table, reads every row into `rows`
    // and only then sets it up. Returns null and fills `why` on failure; a file that cannot
    // be written (its folder or itself read-only) is Unavailable. Nothing is written to a
    // file that turns out to be damaged.
    static std::unique_ptr<SettingsDatabase> Open(const std::filesystem::path& file,
                                                  SettingsRows& rows, DatabaseResult& why);

    // Reads an existing file without writing anything to it or beside it where that can be
    // avoided: for a file that cannot be written, and for what can be saved of a file whose
    // header is refused. The connection is closed again.
    static DatabaseResult ReadOnly(const std::filesystem::path& file, SettingsRows& rows);

    // All renames, then all changes, or none, in one BEGIN IMMEDIATE ... COMMIT.
    DatabaseResult Write(const std::vector<RowRename>& renames,
                         const std::vector<SettingChange>& changes);

    // A consistent copy of the whole database into a new file.
    DatabaseResult CopyTo(const std::filesystem::path& target);

  private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    SettingsDatabase(std::filesystem::path file, sqlite3* db);
    static std::unique_ptr<SettingsDatabase> Connect(const std::filesystem::path& file,
                                                     const std::string& name, int flags,
                                                     DatabaseResult& why);

    // Everything that only reads: the pages, the layout, the rows.
    DatabaseResult Inspect(SettingsRows& rows);
    DatabaseResult Check();
    DatabaseResult CheckLayout(bool& hasTable);
    DatabaseResult ReadAll(SettingsRows& rows);
    DatabaseResult Configure();
    DatabaseResult PrepareStatements();
    DatabaseResult Apply(const SettingChange& change);
    DatabaseResult Rename(const RowRename& rename);
    DatabaseResult Run(sqlite3_stmt* statement, std::string_view what);

    // A failure of the last call on this connection, classified by SQLite's result code.
    DatabaseResult Failure(std::string_view what, int code);
    DatabaseResult Damage(std::string_view what);
    void RollBack();

    std::filesystem::path file_;
    // Declared before the statements so that they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement begin_, commit_, rollback_, upsert_, erase_, rename_;
};

}  // namespace platform
