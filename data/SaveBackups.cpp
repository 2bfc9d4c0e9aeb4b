/*
 * Makes, lists, prunes and restores copies of the settings database, with the file name as the
 * record of when and why a copy was taken. ParseName and Describe turn directory entries into
 * Entry values and List sorts them; Prune and Find work from that list, so a file whose name does
 * not parse is neither pruned nor restored. Restore runs in a fixed order: check the backup, keep
 * the current save, copy the backup over it, prune. A refusal in the first two steps leaves the
 * current database as it was.
 */
#include "data/SaveBackups.h"

#include <algorithm>

#include "core/Clock.h"
#include "data/SaveCheck.h"
#include "store/DatabaseAside.h"
#include "store/DatabaseBackup.h"
#include "store/SettingsDatabase.h"

namespace fs = std::filesystem;

namespace SaveBackups {

namespace {

// What a backup's name says: save-<yyyymmdd>-<hhmmss>-<reason>[-<n>].db, the reason lower-case
// words joined by "-".
struct NameParts {
    // For "save-20261225-174512-start-2.db" these are "20261225", "174512", "start" and 2. Without
    // a suffix the number stays 1, which is why FreeName counts on from 2.
    std::string date, time, reason;
    int number = 1;
};

// Empty text fails, and ParseName relies on that: an empty tail is no number and an empty reason
// is refused.
bool AllOf(std::string_view text, bool (*ok)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), ok);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsReasonChar(char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
}

std::optional<NameParts> ParseName(std::string_view name) {
    constexpr std::string_view kStart = "save-", kEnd = ".db";
    // 24 is 5 for "save-", 8 for the date, a dash, 6 for the time, a dash and 3 for ".db". Testing
    // the length first keeps positions 13 and 20 inside the name and the length of `rest` from
    // wrapping below zero.
    if (name.size() < 24 || name.substr(0, kStart.size()) != kStart ||
        name.substr(name.size() - kEnd.size()) != kEnd || name[13] != '-' || name[20] != '-')
        return std::nullopt;
    NameParts p;
    p.date = name.substr(5, 8);
    p.time = name.substr(14, 6);
    if (!AllOf(p.date, IsDigit) || !AllOf(p.time, IsDigit)) return std::nullopt;
    std::string_view rest = name.substr(21, name.size() - 21 - kEnd.size());
    // What follows the last dash is a number only if it is all digits: "before-restore-2" gives
    // "before-restore" and 2, while "before-restore" stays whole.
    if (const auto dash = rest.rfind('-'); dash != std::string_view::npos) {
        const std::string_view tail = rest.substr(dash + 1);
        if (AllOf(tail, IsDigit)) {
            // Four digits cover FreeName's highest number, 9999, and keep stoi within the range of
            // int.
            if (tail.size() > 4) return std::nullopt;
            p.number = std::stoi(std::string(tail));
            rest = rest.substr(0, dash);
        }
    }
    // AllOf has to come first: it refuses empty text, on which front() and back() are undefined.
    if (!AllOf(rest, IsReasonChar) || rest.front() == '-' || rest.back() == '-' ||
        rest.find("--") != std::string_view::npos)
        return std::nullopt;
    p.reason = rest;
    return p;
}

std::optional<Entry> Describe(const fs::directory_entry& item) {
    const std::string name = item.path().filename().string();
    const std::optional<NameParts> parts = ParseName(name);
    if (!parts) return std::nullopt;
    std::error_code ec;
    // is_regular_file follows links, so a link to a regular file would pass without the second
    // test.
    if (!item.is_regular_file(ec) || item.is_symlink(ec)) return std::nullopt;
    Entry e;
    e.name = name;
    e.file = item.path();
    e.bytes = item.file_size(ec);
    const std::string& d = parts->date;
    const std::string& t = parts->time;
    e.takenUtc = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " +
                 t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
    e.reason = parts->reason;
    return e;
}

// Newest first: by the moment in the name, then by the number added to a second backup of
// the same second.
bool Newer(const Entry& a, const Entry& b) {
    // Fixed widths with the year first make the order of the text the order of time.
    if (a.takenUtc != b.takenUtc) return a.takenUtc > b.takenUtc;
    // Compared as numbers, because as text "10" would sort before "2". The dereference needs names
    // that parse, which Describe has made sure of for the entries in List.
    return ParseName(a.name)->number > ParseName(b.name)->number;
}

// Tries the plain name, then "-2", "-3" and so on. `reason` has to keep to the lower-case words
// ParseName accepts, or List would not show the backup.
fs::path FreeName(const fs::path& folder, std::string_view reason) {
    const std::string base =
        "save-" + platform::UtcStamp(platform::Clock::Now()) + "-" + std::string(reason);
    std::error_code ec;
    fs::path candidate = folder / (base + ".db");
    for (int n = 2; fs::exists(candidate, ec) && n < 10000; ++n)
        candidate = folder / (base + "-" + std::to_string(n) + ".db");
    return candidate;
}

// A database SQLite cannot read is still the player's: its bytes are kept as they are.
bool CopyRawFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    // With copy_options::none an existing target is an error and is not overwritten.
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (ec) {
        error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

std::vector<Entry> List(const fs::path& dataDir) {
    std::vector<Entry> entries;
    std::error_code ec;
    // A missing folder sets ec and so gives an empty list, not an exception.
    for (fs::directory_iterator it(dataDir / kFolder, ec), end; !ec && it != end; it.increment(ec))
        if (auto e = Describe(*it)) entries.push_back(std::move(*e));
    std::sort(entries.begin(), entries.end(), Newer);
    return entries;
}

std::optional<std::string> Make(const fs::path& dataDir, std::string_view reason,
                                std::string& error, bool prune) {
    const fs::path db = dataDir / kDatabaseName;
    std::error_code ec;
    if (!fs::is_regular_file(db, ec)) {
        error = "there is no saved game to back up in " + dataDir.string();
        return std::nullopt;
    }
    const fs::path folder = dataDir / kFolder;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the backups folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    const fs::path target = FreeName(folder, reason);
    if (!platform::CopyDatabase(db, target, error, /*standalone=*/true)) return std::nullopt;
    // Reached only once the new copy exists, so a failed backup costs no old one.
    if (prune) Prune(dataDir);
    return target.filename().string();
}

void Prune(const fs::path& dataDir) {
    std::vector<Entry> entries = List(dataDir);
    std::error_code ec;
    // The list is newest first: with 11 entries and kKept at 10, index 10, the oldest, goes.
    for (std::size_t i = kKept; i < entries.size(); ++i)
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            fs::path part = entries[i].file;
            // += joins without a separator and gives "....db-wal", where / would name something
            // inside the file. SQLite's side files do not parse as backups, so List would not
            // bring them up again once their database was gone.
            part += suffix;
            fs::remove(part, ec);
        }
}

std::optional<Entry> Find(const fs::path& dataDir, std::string_view name, std::string& error) {
    for (Entry& e : List(dataDir))
        if (e.name == name) return std::move(e);
    // Quotes at most 120 characters of the name, so an overlong argument does not swamp the
    // message.
    error = "there is no backup called \"" + std::string(name.substr(0, 120)) +
            "\" (--list-backups lists them)";
    return std::nullopt;
}

RestoreResult Restore(const fs::path& dataDir, std::string_view name, bool checkWithLoaders) {
    RestoreResult result;
    std::string error;
    std::optional<Entry> entry = Find(dataDir, name, error);
    if (!entry) {
        result.message = error;
        return result;
    }
    platform::SettingsRows rows;
    // The rows read here also feed the loader check below, so one read serves both tests.
    if (auto read = platform::SettingsDatabase::ReadOnly(entry->file, rows); !read.ok()) {
        result.message = "the backup " + entry->name + " cannot be read: " + read.message;
        return result;
    }
    if (checkWithLoaders) {
        if (auto problems = SaveCheck::Problems(rows.values); !problems.empty()) {
            result.message =
                "the backup " + entry->name +
                " holds progress the game cannot load: " + SaveCheck::Describe(problems);
            return result;
        }
    }

    const fs::path db = dataDir / kDatabaseName;
    std::error_code ec;
    if (fs::is_regular_file(db, ec)) {
        const fs::path folder = dataDir / kFolder;
        // Kept without pruning, so that the backup about to be restored cannot be removed.
        if (auto kept = Make(dataDir, "before-restore", error, /*prune=*/false)) {
            result.keptAs = *kept;
        } else {
            // Make has failed, perhaps because SQLite cannot read the file, so its plain bytes are
            // copied instead. If that fails too, the restore stops with both reasons in the
            // message.
            const fs::path raw = FreeName(folder, "before-restore");
            std::string rawError;
            if (!CopyRawFile(db, raw, rawError)) {
                result.message =
                    "the current save could not be kept before the restore, so "
                    "nothing was changed: " +
                    error + "; " + rawError;
                return result;
            }
            result.keptAs = raw.filename().string();
        }
    }
    if (!platform::CopyDatabase(entry->file, db, error)) {
        // A current file that is damaged is moved aside, as the store would; any other
        // failure (a lock, a read-only folder) leaves it where it is.
        platform::SettingsRows current;
        const bool damaged = platform::SettingsDatabase::ReadOnly(db, current).fault ==
                             platform::DatabaseFault::Damaged;
        std::string moveError;
        // Tested from left to right: a file that is not damaged ends the attempt at once, and the
        // second copy is tried only after the damaged file has been moved away.
        if (!damaged ||
            !platform::MoveDatabaseAside(db, platform::FreeAsidePath(db, "damaged"), moveError) ||
            !platform::CopyDatabase(entry->file, db, error)) {
            result.message = "the backup could not be put in place: " + error +
                             (moveError.empty() ? "" : "; " + moveError);
            return result;
        }
    }
    // Only now may old backups go. With ten listed, the before-restore copy makes eleven, and the
    // eleventh can be the very backup just restored.
    Prune(dataDir);
    result.ok = true;
    result.message =
        "restored the backup " + entry->name + " (taken " + entry->takenUtc + " UTC)" +
        (result.keptAs.empty() ? "" : "; the save it replaced is kept as " + result.keptAs);
    return result;
}

}  // namespace SaveBackups
