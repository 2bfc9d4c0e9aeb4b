/*
 * Copies a database through SQLite's backup interface, so changes still in a write-ahead log are
 * included, which a plain file copy would miss. The source is opened and probed before the target
 * is touched. If the copy then fails, a target that did not exist before is removed again.
 */
#include "store/DatabaseBackup.h"

#include <sqlite3.h>

#include <memory>

namespace fs = std::filesystem;

namespace platform {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseDatabase>;

Connection Open(const fs::path& file, int flags, std::string& error, const char* role) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed, so it is
    // wrapped before the check. It is null only when memory ran out, hence the errstr fallback
    // below.
    Connection db(raw);
    if (rc != SQLITE_OK) {
        error = std::string("cannot open the ") + role + " " + file.string() + ": " +
                (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBackupBusyWaitMs);
    return db;
}

// A read that touches the schema fails at once on a file that is not a database.
bool LooksLikeDatabase(sqlite3* db, const fs::path& file, std::string& error) {
    // Needed because opening alone does not read the file's content.
    const int rc =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    error = "cannot read " + file.string() + ": " + sqlite3_errmsg(db);
    return false;
}

}  // namespace

bool CopyDatabase(const fs::path& from, const fs::path& to, std::string& error,
                  bool standalone) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        error = "there is no database file " + from.string();
        return false;
    }
    Connection source = Open(from, SQLITE_OPEN_READONLY, error, "database");
    if (!source || !LooksLikeDatabase(source.get(), from, error)) return false;

    // Must be asked before Open, which may create the file; the cleanup below relies on it.
    const bool existed = fs::exists(to, ec);
    if (!to.parent_path().empty()) fs::create_directories(to.parent_path(), ec);
    Connection target =
        Open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error, "copy's target");
    if (!target) return false;

    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) {
        error = "cannot copy " + from.string() + " to " + to.string() + ": " +
                sqlite3_errmsg(target.get());
    } else {
        // All pages in one step: the files are small, and one step holds the read lock once.
        const int step = sqlite3_backup_step(backup, -1);
        // Must run even after a failed step, to release the backup. The step's code takes
        // precedence because finish does not report a busy or locked database.
        const int finish = sqlite3_backup_finish(backup);
        int rc = step != SQLITE_DONE ? step : finish;
        // The copy takes over the source's WAL setting; this switches it back so the copy is a
        // single file.
        if (rc == SQLITE_OK && standalone)
            rc = sqlite3_exec(target.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr,
                              nullptr);
        if (rc == SQLITE_OK) return true;
        error = "cannot copy " + from.string() + " to " + to.string() + ": " + sqlite3_errstr(rc);
        // The low byte is the primary code: the extended code 267 gives 11, SQLITE_CORRUPT.
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
            error += " (the source is not a readable database)";
    }
    // Closes the connection first, so SQLite no longer holds the files about to be removed.
    target.reset();
    if (!existed) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            fs::path part = to;
            part += suffix;
            fs::remove(part, ec);
        }
    }
    return false;
}

}  // namespace platform
