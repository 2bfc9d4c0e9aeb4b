#include "store/SettingsDatabase.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <system_error>

#include "store/DatabaseHeader.h"
#include "store/Utf8Text.h"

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

constexpr const char* kColumns = "PRAGMA table_info(settings)";

constexpr const char* kSelectAll = "SELECT rowid, key, kind, text_value, real_value FROM settings";

constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, text_value, real_value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind,"
    " text_value = excluded.text_value, real_value = excluded.real_value";

constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

constexpr const char* kRename = "UPDATE settings SET key = ?1 WHERE rowid = ?2";

constexpr std::array<std::string_view, 4> kColumnNames{"key", "kind", "text_value", "real_value"};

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

// What a column of the wrong type holds, for a message.
std::string Holding(int type) {
    switch (type) {
        case SQLITE_NULL:
            return "nothing";
        case SQLITE_INTEGER:
            return "a whole number";
        case SQLITE_FLOAT:
            return "a number";
        case SQLITE_TEXT:
            return "text";
        default:
            return "raw bytes";
    }
}

// "file:///..." with every byte outside the unreserved set escaped, so that no character of
// the path is read as part of the query.
std::string FileUri(const fs::path& file, std::string_view query) {
    constexpr const char* kHex = "0123456789ABCDEF";
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec) absolute = file;
    std::string uri = "file://";
    for (const char c : absolute.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' ||
                           byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri + "?" + std::string(query);
}

// A write-ahead log or a rollback journal beside the file that holds pages the file itself
// lacks or must have undone before it can be read as it stands.
bool LogHoldsPages(const fs::path& file) {
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path log = file;
        log += suffix;
        std::error_code ec;
        const auto size = fs::file_size(log, ec);
        if (!ec && size > 0) return true;
    }
    return false;
}

}  // namespace

SettingsDatabase::SettingsDatabase(fs::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Connect(const fs::path& file,
                                                            const std::string& name, int flags,
                                                            DatabaseResult& why) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    std::unique_ptr<SettingsDatabase> db(new SettingsDatabase(file, raw));
    if (raw == nullptr) {
        why = {DatabaseFault::Unavailable,
               "settings file " + file.string() + ": cannot open: out of memory"};
        return nullptr;
    }
    if (rc != SQLITE_OK) {
        why = db->Failure("cannot open", rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return db;
}

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const fs::path& file, SettingsRows& rows,
                                                         DatabaseResult& why) {
    rows = {};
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
    DatabaseHeader header = InspectDatabaseHeader(file);
    if (header.verdict == DatabaseHeader::Verdict::Unreadable) return unavailable(header.problem);
    if (header.verdict == DatabaseHeader::Verdict::Refused) {
        why = {DatabaseFault::Damaged, "settings file " + file.string() + ": " + header.problem,
               /*headerOnly=*/true};
        return nullptr;
    }

    std::unique_ptr<SettingsDatabase> db =
        Connect(file, file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
    if (!db) return nullptr;
    // Checking and reading come before anything that could write, so that a damaged file,
    // or one with a settings table of another layout, stays exactly as it was.
    why = db->Inspect(rows);
    if (why.ok() && sqlite3_db_readonly(db->db_.get(), "main") == 1)
        why = {DatabaseFault::Unavailable,
               "settings file " + file.string() + ": can be read but not written (read-only)"};
    if (why.ok()) why = db->Configure();
    if (why.ok()) why = db->PrepareStatements();
    if (why.ok()) return db;
    rows = {};
    return nullptr;
}

DatabaseResult SettingsDatabase::ReadOnly(const fs::path& file, SettingsRows& rows) {
    rows = {};
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return {DatabaseFault::Unavailable,
                "settings file " + file.string() + ": there is no file to read"};
    DatabaseResult why;
    // First as any reader; then, where that would have to create the "-shm" file of a file in
    // write-ahead logging mode and cannot, as a file that nothing changes while it is read,
    // which is sound only while no log or journal beside it holds pages.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        if (std::string_view(query) == "immutable=1" && LogHoldsPages(file)) break;
        rows = {};
        std::unique_ptr<SettingsDatabase> db =
            Connect(file, FileUri(file, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, why);
        if (db) why = db->Inspect(rows);
        if (why.ok() || why.fault == DatabaseFault::Damaged) break;
    }
    if (!why.ok()) rows = {};
    return why;
}

DatabaseResult SettingsDatabase::Inspect(SettingsRows& rows) {
    DatabaseResult result = Check();
    bool hasTable = false;
    if (result.ok()) result = CheckLayout(hasTable);
    if (result.ok() && hasTable) result = ReadAll(rows);
    return result;
}

DatabaseResult SettingsDatabase::Check() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    // A plain error this early comes from reading the schema: a format this SQLite refuses.
    if ((rc & 0xff) == SQLITE_ERROR)
        return Damage(std::string("is in a format SQLite cannot read (") +
                      sqlite3_errmsg(db_.get()) + ")");
    if (rc != SQLITE_ROW) return Failure("cannot read it", rc);
    // One line per problem. A row that breaks a constraint of the table is not damage to the
    // file: reading finds it and sets that row aside alone.
    std::string problems;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
        std::string line(ColumnText(raw, 0));
        if (line == "ok" || line.starts_with("CHECK constraint failed in ") ||
            line.starts_with("NULL value in "))
            continue;
        problems += (problems.empty() ? "" : "; ") + line;
    }
    if (rc != SQLITE_DONE) return Failure("cannot read it", rc);
    if (!problems.empty()) return Damage("fails its consistency check (" + problems + ")");
    return {};
}

DatabaseResult SettingsDatabase::CheckLayout(bool& hasTable) {
    hasTable = false;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), kHasTable, -1, &raw, nullptr);
    Statement query(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) return {};  // a new file: the table is made when it is set up
    if (rc != SQLITE_ROW) return Failure("cannot read the settings", rc);
    hasTable = true;

    rc = sqlite3_prepare_v2(db_.get(), kColumns, -1, &raw, nullptr);
    query.reset(raw);
    if (rc != SQLITE_OK) return Failure("cannot read the settings", rc);
    std::set<std::string, std::less<>> columns;
    int keyColumns = 0;
    bool keyIsKey = false;
    std::string otherLayout;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string name(ColumnText(raw, 1));
        std::string type(ColumnText(raw, 2));
        for (char& c : type)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const bool notNull = sqlite3_column_int(raw, 3) != 0;
        const bool hasDefault = sqlite3_column_type(raw, 4) != SQLITE_NULL;
        const int keyPart = sqlite3_column_int(raw, 5);
        if (keyPart > 0) ++keyColumns;
        const bool ours =
            std::find(kColumnNames.begin(), kColumnNames.end(), name) != kColumnNames.end();
        // A whole-number key would be the row id, where the keys are text.
        if (name == "key") keyIsKey = keyPart > 0 && type != "INTEGER";
        if (!ours && notNull && !hasDefault && otherLayout.empty())
            otherLayout = "column \"" + name + "\" must be filled and the store does not fill it";
        columns.insert(std::move(name));
    }
    if (rc != SQLITE_DONE) return Failure("cannot read the settings", rc);
    for (std::string_view name : kColumnNames)
        if (!columns.contains(name) && otherLayout.empty())
            otherLayout = "it has no column \"" + std::string(name) + "\"";
    if (otherLayout.empty() && (!keyIsKey || keyColumns != 1))
        otherLayout = "\"key\" is not its primary key";
    if (!otherLayout.empty())
        return Damage("holds a settings table of another layout (" + otherLayout + ")");
    return {};
}

DatabaseResult SettingsDatabase::ReadAll(SettingsRows& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), kSelectAll, -1, &raw, nullptr);
    Statement select(raw);
    if ((rc & 0xff) == SQLITE_ERROR)
        return Damage(std::string("holds a settings table of another layout (") +
                      sqlite3_errmsg(db_.get()) + ")");
    if (rc != SQLITE_OK) return Failure("cannot read the settings", rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // The types first: reading a column as text converts it.
        const int keyType = sqlite3_column_type(raw, 1);
        const int kindType = sqlite3_column_type(raw, 2);
        const int textType = sqlite3_column_type(raw, 3);
        const int realType = sqlite3_column_type(raw, 4);
        const std::int64_t rowid = sqlite3_column_int64(raw, 0);
        const std::string_view keyBytes = ColumnText(raw, 1);
        // Keys and texts are bytes as the store was given them; a key of another type is
        // named by its bytes shown as text.
        std::string key = keyType == SQLITE_TEXT ? std::string(keyBytes) : ShownUtf8(keyBytes);
        auto unreadable = [&](std::string why) {
            rows.unreadable.push_back({rowid, key, std::move(why)});
        };
        if (keyType != SQLITE_TEXT) {
            unreadable(keyType == SQLITE_NULL ? "has no key" : "has a key that is not text");
            continue;
        }
        const std::string_view kind = kindType == SQLITE_TEXT ? ColumnText(raw, 2) : "";
        if (kind == "string") {
            if (textType != SQLITE_TEXT)
                unreadable("is a text row holding " + Holding(textType));
            else
                rows.values.insert_or_assign(std::move(key), std::string(ColumnText(raw, 3)));
        } else if (kind == "float") {
            const double number = sqlite3_column_double(raw, 4);
            if (realType == SQLITE_NULL)
                // SQLite stores a NaN as NULL; only a NaN can have left a float row empty.
                rows.values.insert_or_assign(std::move(key),
                                             std::numeric_limits<float>::quiet_NaN());
            else if (realType != SQLITE_FLOAT && realType != SQLITE_INTEGER)
                unreadable("is a number row holding " + Holding(realType));
            else if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
                unreadable("holds a number beyond the range of a float");
            else
                rows.values.insert_or_assign(std::move(key), static_cast<float>(number));
        } else {
            unreadable(kindType == SQLITE_NULL
                           ? std::string("has no kind")
                           : "has an unknown kind '" + ShownUtf8(ColumnText(raw, 2)) + "'");
        }
    }
    if (rc != SQLITE_DONE) return Failure("cannot read the settings", rc);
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
          Entry{upsert_, kUpsert}, Entry{erase_, kDelete}, Entry{rename_, kRename}}) {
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

DatabaseResult SettingsDatabase::Write(const std::vector<RowRename>& renames,
                                       const std::vector<SettingChange>& changes) {
    if (DatabaseResult r = Run(begin_.get(), "cannot start the save"); !r.ok()) return r;
    for (const RowRename& rename : renames) {
        if (DatabaseResult r = Rename(rename); !r.ok()) {
            RollBack();
            return r;
        }
    }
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

DatabaseResult SettingsDatabase::Rename(const RowRename& rename) {
    sqlite3_stmt* statement = rename_.get();
    int rc = BindText(statement, 1, rename.to);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 2, rename.rowid);
    std::string what = "cannot set an unreadable row aside as '" + std::string(rename.to) + "'";
    DatabaseResult result = rc == SQLITE_OK ? Run(statement, what) : Failure(what, rc);
    sqlite3_clear_bindings(statement);
    return result;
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
