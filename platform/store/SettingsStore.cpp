#include "store/SettingsStore.h"

#include <spdlog/spdlog.h>

#include <utility>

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

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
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

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Marked even when absent here: the file may hold the key if it could not be read yet.
    MarkChanged(key);
}

void SettingsStore::MarkChanged(std::string_view key) {
    if (!pending_.contains(key)) pending_.emplace(key);
}

bool SettingsStore::IsPersistent() const {
    return db_ != nullptr;
}

bool SettingsStore::Save() {
    if (memoryOnly_) {
        pending_.clear();
        return true;
    }
    if (!db_ && !Connect()) return false;
    // A file found damaged while writing is set aside and the save goes to a fresh file; a
    // second failure of that kind in a row gives up.
    for (int attempt = 0; !pending_.empty(); ++attempt) {
        if (attempt == 2)
            return Fail("settings file " + file_.string() +
                        ": a fresh database there is damaged too; the changes are kept");
        std::vector<SettingChange> changes;
        changes.reserve(pending_.size());
        for (const std::string& key : pending_) {
            auto it = values_.find(key);
            changes.push_back({key, it == values_.end() ? nullptr : &it->second});
        }
        DatabaseResult result = db_->Write(changes);
        if (result.ok()) {
            pending_.clear();
            break;
        }
        if (result.fault == DatabaseFault::Busy)
            return Fail(result.message + "; the changes are kept for the next save");
        db_.reset();
        if (result.fault != DatabaseFault::Damaged)
            return Fail(result.message +
                        "; the changes are kept and the file is opened again at the next save");
        if (!SetDamagedFileAside(result.message) || !Connect()) return false;
    }
    lastError_.clear();
    return true;
}

bool SettingsStore::Connect() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        DatabaseResult why;
        SettingsMap onDisk;
        std::unique_ptr<SettingsDatabase> db = SettingsDatabase::Open(file_, onDisk, why);
        if (db) return Adopt(std::move(db), std::move(onDisk));
        if (why.fault != DatabaseFault::Damaged)
            return Fail(why.message +
                        "; keeping the settings in memory, the file is tried again at the "
                        "next save");
        if (!SetDamagedFileAside(why.message)) return false;
    }
    return Fail("settings file " + file_.string() +
                ": a fresh database there is damaged too; keeping the settings in memory");
}

bool SettingsStore::Adopt(std::unique_ptr<SettingsDatabase> db, SettingsMap onDisk) {
    // A file read for the first time after the store has run in memory: the player has not
    // seen its keys, so before pending writes replace any of them it is copied aside whole.
    bool replacesUnseen = false;
    if (!fileRead_)
        for (const std::string& key : pending_)
            replacesUnseen = replacesUnseen || onDisk.contains(key);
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
        spdlog::warn(
            "settings file {} could not be read when the store opened; it has been "
            "copied to {} before this save replaces some of its keys",
            file_.string(), copy.string());
    }
    for (auto& [key, value] : onDisk)
        if (!pending_.contains(key)) values_.insert_or_assign(key, std::move(value));
    db_ = std::move(db);
    fileRead_ = true;
    return true;
}

bool SettingsStore::SetDamagedFileAside(const std::string& why) {
    fs::path aside = FreeAsidePath(file_, "damaged");
    std::string error;
    if (!MoveDatabaseAside(file_, aside, error))
        return Fail(why + "; it cannot be moved aside (" + error +
                    "), so it is left untouched and the settings are kept in memory");
    lastError_ = why + "; it has been moved to " + aside.string() + " and a fresh file started";
    spdlog::error("{}", lastError_);
    recoveredFrom_ = aside;
    // The fresh file must receive everything the store holds, not only the latest changes.
    for (const auto& entry : values_)
        MarkChanged(entry.first);
    return true;
}

bool SettingsStore::Fail(std::string message) {
    lastError_ = std::move(message);
    spdlog::error("{}", lastError_);
    return false;
}

}  // namespace platform
