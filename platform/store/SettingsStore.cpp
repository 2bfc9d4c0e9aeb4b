/*
 * Answers reads from a map in memory and carries changes to the settings file only in Save(). The
 * setters edit values_ and put the key's name in pending_; Save() looks the values up again and
 * hands them, with the planned row renames, to the database. Connect() ends in Adopt(),
 * ReadWithoutWriting() or Fail(), moving a damaged file away where it meets one. Rows of the file
 * enter the map through TakeRows(). Only Adopt() sets db_, and while it is null Save() connects
 * again.
 */
#include "store/SettingsStore.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "core/Clock.h"
#include "store/DatabaseAside.h"
#include "store/SettingsDatabase.h"

namespace platform {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path dbFile) : file_(std::move(dbFile)) {
    Connect();
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->memoryOnly_ = true;
    return store;
}

SettingsStore::~SettingsStore() {
    // Waiting row renames are not counted: those rows are still in the file and are planned again
    // when it is next read.
    if (!pending_.empty() && !memoryOnly_)
        spdlog::warn("settings file {}: {} unsaved change(s) dropped at close (not saved)",
                     file_.string(), pending_.size());
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(def);
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* number = std::get_if<float>(&it->second)) return *number;
    return def;
}

// An unreadable row counts under the name it is to be given, not under its own: HasKey() is true
// for that new name, though GetString() and GetFloat() return the default for it.
bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key) || reserved_.contains(key);
}

std::vector<std::string> SettingsStore::Keys() const {
    std::set<std::string, std::less<>> keys(reserved_);
    for (const auto& entry : values_)
        keys.insert(entry.first);
    return {keys.begin(), keys.end()};
}

bool SettingsStore::Taken(std::string_view key) const {
    return HasKey(key);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::string(value));
    else
        it->second = std::string(value);
    MarkChanged(key);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    MarkChanged(key);
}

// pending_ stores no value, so a marked key that is missing from values_ is what Save() takes for
// a deletion.
void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Marked even when absent here: the file may hold the key if it could not be read yet.
    MarkChanged(key);
}

void SettingsStore::MarkChanged(std::string_view key) {
    // A key written or deleted on purpose no longer needs keeping from reuse.
    if (auto it = reserved_.find(key); it != reserved_.end()) reserved_.erase(it);
    if (!pending_.contains(key)) pending_.emplace(key);
}

std::string SettingsStore::SetKeyAside(std::string_view key, std::string_view why) {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    std::string aside = FreeAsideKey(key, "damaged", Clock::Now(),
                                     [this](std::string_view name) { return Taken(name); });
    SettingValue value = std::move(it->second);
    values_.erase(it);
    // Both names are marked: the old one, now gone from values_, is saved as a deletion and the
    // new one as a write, in the same transaction.
    MarkChanged(key);
    values_.emplace(aside, std::move(value));
    MarkChanged(aside);
    setAside_.push_back({SetAsideRecord::What::Key, std::string(key), aside, std::string(why)});
    return aside;
}

StoreHealth SettingsStore::Health() const {
    StoreHealth health;
    health.file = file_;
    health.memoryOnly = memoryOnly_;
    // After a Busy failure the file is still open but failing_ is set, so this is false while
    // IsPersistent() is true.
    health.saving = memoryOnly_ || (db_ != nullptr && !failing_);
    health.readOnly = readOnly_;
    health.problem = lastError_;
    health.setAside = setAside_;
    return health;
}

bool SettingsStore::IsPersistent() const {
    return db_ != nullptr;
}

bool SettingsStore::Save() {
    if (memoryOnly_) {
        pending_.clear();
        return true;
    }
    // Runs even with nothing pending, so each call gives a store without an open file another
    // chance to reach it.
    if (!db_ && !Connect()) return false;
    // A file found damaged while writing is set aside and the save goes to a fresh file; a
    // second failure of that kind in a row gives up.
    for (int attempt = 0; HasUnsavedChanges(); ++attempt) {
        // Attempts 0 and 1 may each find the file damaged and move it away; attempt 2 stops
        // instead of writing a third time.
        if (attempt == 2)
            return Fail("settings file " + file_.string() +
                        ": a fresh database there is damaged too; the changes are kept");
        // Both lists are built anew on each turn, because moving a damaged file away clears
        // renames_ and marks every key in values_.
        std::vector<RowRename> renames;
        renames.reserve(renames_.size());
        for (const PendingRename& rename : renames_)
            renames.push_back({rename.rowid, rename.to});
        std::vector<SettingChange> changes;
        changes.reserve(pending_.size());
        for (const std::string& key : pending_) {
            auto it = values_.find(key);
            // A null value means the key is to be deleted. The others point into values_, which
            // must stay unchanged until Write() returns.
            changes.push_back({key, it == values_.end() ? nullptr : &it->second});
        }
        DatabaseResult result = db_->Write(renames, changes);
        if (result.ok()) {
            pending_.clear();
            renames_.clear();
            break;
        }
        // A lock passes, so db_ stays open here and the next save goes straight to Write(); other
        // faults close it and lead back through Connect().
        if (result.fault == DatabaseFault::Busy)
            return Fail(result.message + "; the changes are kept for the next save");
        // Closed before the file is moved below, so that this connection no longer holds it.
        db_.reset();
        if (result.fault != DatabaseFault::Damaged)
            return Fail(result.message +
                        "; the changes are kept and the file is opened again at the next save");
        if (!SetDamagedFileAside(result.message) || !Connect()) return false;
    }
    lastError_.clear();
    failing_ = false;
    return true;
}

bool SettingsStore::Connect() {
    // The first turn may move a damaged file away and the second then opens a fresh one; if that
    // is damaged too, it is also moved before giving up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        DatabaseResult why;
        SettingsRows onDisk;
        std::unique_ptr<SettingsDatabase> db = SettingsDatabase::Open(file_, onDisk, why);
        if (db) return Adopt(std::move(db), std::move(onDisk));
        if (why.fault == DatabaseFault::Unavailable) return ReadWithoutWriting(why.message);
        if (why.fault != DatabaseFault::Damaged)
            return Fail(why.message +
                        "; keeping the settings in memory, the file is tried again at the "
                        "next save");
        // Must come before the move, while the data is still at file_. The keys it adds to values_
        // are then marked by SetDamagedFileAside(), which gets them written to the fresh file.
        if (why.headerOnly) Salvage();
        if (!SetDamagedFileAside(why.message)) return false;
    }
    return Fail("settings file " + file_.string() +
                ": a fresh database there is damaged too; keeping the settings in memory");
}

bool SettingsStore::ReadWithoutWriting(const std::string& why) {
    const std::string retry = "; every save tries to write it again";
    if (fileRead_)
        return Fail(why + (readOnly_ ? "; play goes on from the keys read from it" : "") + retry);
    SettingsRows rows;
    DatabaseResult read = SettingsDatabase::ReadOnly(file_, rows);
    if (read.fault == DatabaseFault::Damaged) {
        // Set aside where the folder allows it, and a fresh file started in its place.
        if (SetDamagedFileAside(read.message)) return Connect();
        return Fail(why + "; keeping the settings in memory" + retry);
    }
    if (!read.ok())
        return Fail(why +
                    "; keeping the settings in memory, the file is tried again at the "
                    "next save");
    const std::size_t keys = rows.values.size();
    TakeRows(std::move(rows));
    readOnly_ = true;
    // False even though the keys were read: true would tell Save() that db_ is open and can be
    // used.
    return Fail(why + "; the file can still be read: its " + std::to_string(keys) +
                " key(s) were read without writing and play goes on from them" + retry);
}

void SettingsStore::TakeRows(SettingsRows rows) {
    // A pending key is newer than the file, and so is a pending deletion: a key deleted before the
    // file could be read does not come back here.
    for (auto& [key, value] : rows.values)
        if (!pending_.contains(key)) values_.insert_or_assign(key, std::move(value));
    PlanRenames(rows.unreadable);
    fileRead_ = true;
}

void SettingsStore::Salvage() {
    SettingsRows rows;
    if (!SettingsDatabase::ReadOnly(file_, rows).ok() || rows.values.empty()) return;
    spdlog::warn(
        "settings file {}: {} key(s) could still be read from it and go into the "
        "fresh file",
        file_.string(), rows.values.size());
    // Its unreadable rows stay in the copy set aside.
    rows.unreadable.clear();
    TakeRows(std::move(rows));
}

void SettingsStore::PlanRenames(const std::vector<UnreadableRow>& rows) {
    // Built as a new list, since the row ids must be those of the file just read; the old list
    // serves only to find names already given.
    std::vector<PendingRename> planned;
    for (const UnreadableRow& row : rows) {
        if (IsDamagedAsideKey(row.key)) {
            reserved_.insert(row.key);  // set aside on an earlier start: left as it is
            continue;
        }
        // The same row met again (the file opened once more) keeps the name it was given.
        auto earlier = std::find_if(renames_.begin(), renames_.end(),
                                    [&](const PendingRename& r) { return r.from == row.key; });
        std::string aside =
            earlier != renames_.end()
                ? earlier->to
                : FreeAsideKey(row.key, "damaged", Clock::Now(),
                               [this](std::string_view name) { return Taken(name); });
        if (earlier == renames_.end()) {
            std::string why = "settings file " + file_.string() + ": key '" + row.key + "' " +
                              row.why + "; the row is kept as '" + aside + "'";
            spdlog::error("{}", why);
            setAside_.push_back({SetAsideRecord::What::Key, row.key, aside, row.why});
        }
        // Reserved at once, so that the next row of this loop and SetKeyAside() see the name as
        // taken.
        reserved_.insert(aside);
        planned.push_back({row.rowid, row.key, aside});
    }
    renames_ = std::move(planned);
}

bool SettingsStore::Adopt(std::unique_ptr<SettingsDatabase> db, SettingsRows onDisk) {
    // A file read for the first time after the store has run in memory: the player has not
    // seen its keys, so before pending writes replace any of them it is copied aside whole.
    bool replacesUnseen = false;
    // Example: with volume pending, a file that holds volume is copied first, while one that holds
    // only name is not. At construction pending_ is empty, so no copy is made.
    if (!fileRead_)
        for (const std::string& key : pending_)
            replacesUnseen = replacesUnseen || onDisk.values.contains(key);
    if (replacesUnseen) {
        fs::path copy = FreeAsidePath(file_, "unread");
        if (DatabaseResult result = db->CopyTo(copy); !result.ok()) {
            db.reset();
            // A fresh file in its place has nothing unseen, so this goes no deeper.
            if (result.fault == DatabaseFault::Damaged)
                return SetDamagedFileAside(result.message) && Connect();
            return Fail(result.message + "; not saving over keys that were never read");
        }
        recoveredFrom_ = copy;
        setAside_.push_back({SetAsideRecord::What::UnreadCopy, file_.string(), copy.string(),
                             "it could not be read when the store opened"});
        spdlog::warn(
            "settings file {} could not be read when the store opened; it has been "
            "copied to {} before this save replaces some of its keys",
            file_.string(), copy.string());
    }
    // Comes after the check above, as it empties onDisk and sets fileRead_, both of which the
    // check reads.
    TakeRows(std::move(onDisk));
    db_ = std::move(db);
    readOnly_ = false;
    failing_ = false;
    return true;
}

// The store must have closed its own connection before this is called; on failure only lastError_
// and failing_ change.
bool SettingsStore::SetDamagedFileAside(const std::string& why) {
    fs::path aside = FreeAsidePath(file_, "damaged");
    std::string error;
    if (!MoveDatabaseAside(file_, aside, error))
        return Fail(why + "; it cannot be moved aside (" + error +
                    "), so it is left untouched and the settings are kept in memory");
    lastError_ = why + "; it has been moved to " + aside.string() + " and a fresh file started";
    spdlog::error("{}", lastError_);
    recoveredFrom_ = aside;
    setAside_.push_back({SetAsideRecord::What::DamagedFile, file_.string(), aside.string(), why});
    // Its rows went with it; the fresh file must receive everything the store holds, not
    // only the latest changes.
    renames_.clear();
    reserved_.clear();
    readOnly_ = false;
    for (const auto& entry : values_)
        MarkChanged(entry.first);
    return true;
}

// Gives back false so that a caller can report and return in one statement. The test on failing_
// makes the same message appear again once the file has worked in between.
bool SettingsStore::Fail(std::string message) {
    // A save retried every few seconds against the same fault says so once.
    if (message != lastError_ || !failing_) spdlog::error("{}", message);
    lastError_ = std::move(message);
    failing_ = true;
    return false;
}

}  // namespace platform
