// The settings table in one SQLite file: opening and checking it, reading it whole, writing
// a batch of changes in one transaction, and copying it. What to do when something fails is
// the settings store's business; this file only says what kind of failure it was.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/SettingValue.h"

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

    bool ok() const { return fault == DatabaseFault::None; }
};

// One key to write: `value` is the new value, or null to delete the key.
struct SettingChange {
    std::string_view key;
    const SettingValue* value = nullptr;
};

class SettingsDatabase {
  public:
    // Opens or creates `file` (and its folder), checks it with PRAGMA quick_check, sets it up
    // and reads every row into `rows`. Returns null and fills `why` on failure. Nothing is
    // written to a file that turns out to be damaged.
    static std::unique_ptr<SettingsDatabase> Open(const std::filesystem::path& file,
                                                  SettingsMap& rows, DatabaseResult& why);

    // All changes or none, in one BEGIN IMMEDIATE ... COMMIT.
    DatabaseResult Write(const std::vector<SettingChange>& changes);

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

    DatabaseResult Check();
    DatabaseResult Configure();
    DatabaseResult PrepareStatements();
    DatabaseResult ReadAll(SettingsMap& rows);
    DatabaseResult Apply(const SettingChange& change);
    DatabaseResult Run(sqlite3_stmt* statement, std::string_view what);

    // A failure of the last call on this connection, classified by SQLite's result code.
    DatabaseResult Failure(std::string_view what, int code);
    DatabaseResult Damage(std::string_view what);
    void RollBack();

    std::filesystem::path file_;
    // Declared before the statements so that they are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement begin_, commit_, rollback_, upsert_, erase_;
};

}  // namespace platform
