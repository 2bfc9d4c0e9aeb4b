#include "store/SettingsDatabase.h"

#include <spdlog/spdlog.h>

#include <limits>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Long enough to wait out another connection's commit, short enough that a save on pause
// does not hang the game when another process keeps the file locked.
constexpr int kBusyTimeoutMs = 300;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('string', 'float')),"
    " text_value TEXT,"
    " real_value REAL)";

constexpr const char* kHasTable =
    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'";

constexpr const char* kSelectAll = "SELECT key, kind, text_value, real_value FROM settings";

constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, text_value, real_value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind,"
    " text_value = excluded.text_value, real_value = excluded.real_value";

constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The text outlives the step that uses it; the bindings are cleared right after.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

SettingsDatabase::SettingsDatabase(fs::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const fs::path& file, SettingsMap& rows,
                                                         DatabaseResult& why) {
    auto unavailable = [&](const std::string& text) {
        why = {DatabaseFault::Unavailable, "settings file " + file.string() + ": " + text};
        return nullptr;
    };
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return unavailable("is not a regular file (a directory or device is in the way)");
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return unavailable("cannot create its folder " + file.parent_path().string() + ": " +
                               ec.message());
    }

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SettingsDatabase> db(new SettingsDatabase(file, raw));
    if (raw == nullptr) return unavailable("cannot open: out of memory");
    if (rc != SQLITE_OK) {
        why = db->Failure("cannot open", rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Checking and reading come before anything that could write, so that a damaged file,
    // or one with a settings table of another layout, stays exactly as it was.
    why = db->Check();
    if (why.ok()) why = db->ReadAll(rows);
    if (why.ok()) why = db->Configure();
    if (why.ok()) why = db->PrepareStatements();
    if (!why.ok()) return nullptr;
    if (sqlite3_db_readonly(raw, "main") == 1)
        spdlog::warn("settings file {} is read-only: saves will fail until it can be written",
                     file.string());
    return db;
}

DatabaseResult SettingsDatabase::Check() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK) return Failure("cannot read it", rc);
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return Failure("cannot read it", rc);
    std::string verdict(ColumnText(raw, 0));
    for (char& c : verdict)
        if (c == '\n') c = ' ';  // one line in the log
    if (verdict != "ok") return Damage("fails its consistency check (" + verdict + ")");
    return {};
}

DatabaseResult SettingsDatabase::Configure() {
    // WAL: a save appends its pages to the log and commits with a single write, and a crash
    // or kill at any point leaves either the old or the new save. synchronous=NORMAL syncs
    // the log at checkpoints rather than at every commit: a committed save survives a crash
    // or a kill of the program at once, and a power cut can take back only the last few
    // commits, never mix them. Games save every few seconds while they are played, so a sync
    // per commit would cost the most for the least.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA journal_mode = WAL", -1, &raw, nullptr);
    Statement journal(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return Failure("cannot switch to write-ahead logging", rc);
    if (ColumnText(raw, 0) != "wal")
        spdlog::warn("settings file {}: write-ahead logging is not available, using '{}'",
                     file_.string(), ColumnText(raw, 0));
    journal.reset();

    for (const char* sql : {"PRAGMA synchronous = NORMAL", kCreateTable}) {
        rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure("cannot set up the settings table", rc);
    }
    return {};
}

DatabaseResult SettingsDatabase::PrepareStatements() {
    struct Entry {
        Statement& statement;
        const char* sql;
    };
    for (Entry entry :
         {Entry{begin_, "BEGIN IMMEDIATE"}, Entry{commit_, "COMMIT"}, Entry{rollback_, "ROLLBACK"},
          Entry{upsert_, kUpsert}, Entry{erase_, kDelete}}) {
        sqlite3_stmt* raw = nullptr;
        int rc =
            sqlite3_prepare_v3(db_.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        entry.statement.reset(raw);
        if ((rc & 0xff) == SQLITE_ERROR)
            return Damage(std::string("holds a settings table of another layout (") +
                          sqlite3_errmsg(db_.get()) + ")");
        if (rc != SQLITE_OK) return Failure("cannot prepare its statements", rc);
    }
    return {};
}

DatabaseResult SettingsDatabase::ReadAll(SettingsMap& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), kHasTable, -1, &raw, nullptr);
    Statement hasTable(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) return {};  // a new file: nothing to read yet
    if (rc != SQLITE_ROW) return Failure("cannot read the settings", rc);
    hasTable.reset();

    rc = sqlite3_prepare_v2(db_.get(), kSelectAll, -1, &raw, nullptr);
    Statement select(raw);
    if ((rc & 0xff) == SQLITE_ERROR)
        return Damage(std::string("holds a settings table of another layout (") +
                      sqlite3_errmsg(db_.get()) + ")");
    if (rc != SQLITE_OK) return Failure("cannot read the settings", rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string key(ColumnText(raw, 0));
        std::string_view kind = ColumnText(raw, 1);
        if (kind == "string") {
            rows.insert_or_assign(std::move(key), std::string(ColumnText(raw, 2)));
        } else if (kind == "float") {
            // SQLite stores a NaN as NULL; only a NaN can have left a float row without a value.
            float value = sqlite3_column_type(raw, 3) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(raw, 3));
            rows.insert_or_assign(std::move(key), value);
        } else {
            spdlog::warn("settings file {}: key '{}' has an unknown kind '{}', ignored",
                         file_.string(), key, kind);
        }
    }
    if (rc != SQLITE_DONE) return Failure("cannot read the settings", rc);
    return {};
}

DatabaseResult SettingsDatabase::Write(const std::vector<SettingChange>& changes) {
    if (DatabaseResult r = Run(begin_.get(), "cannot start the save"); !r.ok()) return r;
    for (const SettingChange& change : changes) {
        if (DatabaseResult r = Apply(change); !r.ok()) {
            RollBack();
            return r;
        }
    }
    if (DatabaseResult r = Run(commit_.get(), "cannot commit the save"); !r.ok()) {
        RollBack();
        return r;
    }
    return {};
}

DatabaseResult SettingsDatabase::Apply(const SettingChange& change) {
    sqlite3_stmt* statement = change.value ? upsert_.get() : erase_.get();
    int rc = BindText(statement, 1, change.key);
    if (rc == SQLITE_OK && change.value) {
        if (const auto* text = std::get_if<std::string>(change.value)) {
            rc = sqlite3_bind_text(statement, 2, "string", -1, SQLITE_STATIC);
            if (rc == SQLITE_OK) rc = BindText(statement, 3, *text);
            if (rc == SQLITE_OK) rc = sqlite3_bind_null(statement, 4);
        } else {
            rc = sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
            if (rc == SQLITE_OK) rc = sqlite3_bind_null(statement, 3);
            if (rc == SQLITE_OK)
                rc = sqlite3_bind_double(statement, 4, std::get<float>(*change.value));
        }
    }
    std::string what = "cannot write key '" + std::string(change.key) + "'";
    DatabaseResult result = rc == SQLITE_OK ? Run(statement, what) : Failure(what, rc);
    sqlite3_clear_bindings(statement);
    return result;
}

DatabaseResult SettingsDatabase::CopyTo(const fs::path& target) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "VACUUM INTO ?1", -1, &raw, nullptr);
    Statement vacuum(raw);
    std::string what = "cannot copy it to " + target.string();
    if (rc != SQLITE_OK) return Failure(what, rc);
    std::string targetText = target.string();
    rc = BindText(raw, 1, targetText);
    if (rc != SQLITE_OK) return Failure(what, rc);
    return Run(raw, what);
}

DatabaseResult SettingsDatabase::Run(sqlite3_stmt* statement, std::string_view what) {
    int rc = sqlite3_step(statement);
    DatabaseResult result;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) result = Failure(what, rc);
    sqlite3_reset(statement);
    return result;
}

void SettingsDatabase::RollBack() {
    // Some errors (a full disk, an I/O error) already end the transaction on their own.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
}

DatabaseResult SettingsDatabase::Failure(std::string_view what, int code) {
    std::string message = std::string(what) + ": " + sqlite3_errmsg(db_.get()) + " (SQLite error " +
                          std::to_string(code) + ")";
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {DatabaseFault::Busy, "settings file " + file_.string() + ": " + message +
                                             ", another connection holds its lock"};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Damage(message);
        default:
            return {DatabaseFault::Unavailable, "settings file " + file_.string() + ": " + message};
    }
}

DatabaseResult SettingsDatabase::Damage(std::string_view what) {
    // Closing normally would checkpoint the log into the damaged file; it must stay as it is.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {DatabaseFault::Damaged, "settings file " + file_.string() + ": " + std::string(what)};
}

}  // namespace platform
