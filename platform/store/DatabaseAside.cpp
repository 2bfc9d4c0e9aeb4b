/*
 * Chooses unused names for damaged data and moves a database there by renaming. FreeAsidePath and
 * FreeAsideKey share one naming scheme, for files and for store keys, and IsDamagedAsideKey
 * recognises the result. MoveDatabaseAside treats a database and its journals as one unit and
 * undoes a partial move.
 */
#include "store/DatabaseAside.h"

#include <array>
#include <ctime>
#include <regex>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> kJournalSuffixes{"-wal", "-shm", "-journal"};

// Extends the file name itself: "a.db" becomes "a.db-wal", where the / operator would add a path
// level.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Does not follow symbolic links: a dangling link still takes the name.
bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A leftover journal alone makes a name unusable: the rename could replace it, or SQLite could
// pair it with the moved database.
bool TakenWithJournals(const fs::path& path) {
    if (Taken(path)) return true;
    for (std::string_view suffix : kJournalSuffixes)
        if (Taken(WithSuffix(path, suffix))) return true;
    return false;
}

}  // namespace

// The result has 15 characters, for example "19700101-000000" for the epoch, so it fits the
// buffer.
std::string UtcStamp(std::chrono::system_clock::time_point at) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
    return std::string(text.data(), length);
}

fs::path FreeAsidePath(const fs::path& file, std::string_view label) {
    std::string base =
        file.string() + "." + std::string(label) + "-" + UtcStamp(std::chrono::system_clock::now());
    fs::path candidate = base;
    // Numbering starts at 2 because the plain name counts as the first.
    for (int n = 2; TakenWithJournals(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// `taken` must say no at some point, or the search does not end.
std::string FreeAsideKey(std::string_view key, std::string_view label,
                         std::chrono::system_clock::time_point at,
                         const std::function<bool(std::string_view)>& taken) {
    const std::string base = std::string(key) + "." + std::string(label) + "-" + UtcStamp(at);
    std::string candidate = base;
    for (int n = 2; taken(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool IsDamagedAsideKey(std::string_view key) {
    // Checks the shape only, not whether the digits form a real date. [\s\S] also matches line
    // breaks, which a dot would not.
    static const std::regex pattern(R"([\s\S]*\.damaged-[0-9]{8}-[0-9]{6}(-[0-9]+)?)");
    return std::regex_match(key.begin(), key.end(), pattern);
}

bool MoveDatabaseAside(const fs::path& file, const fs::path& target, std::string& error) {
    std::vector<std::pair<fs::path, fs::path>> moved;
    auto moveOne = [&](const fs::path& from, const fs::path& to) {
        std::error_code ec;
        fs::rename(from, to, ec);
        if (!ec) {
            moved.emplace_back(from, to);
            return true;
        }
        error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
        // Undone newest first. Errors here go to a separate variable, so `error` keeps the
        // original cause.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::error_code ignored;
            fs::rename(it->second, it->first, ignored);
        }
        return false;
    };
    for (std::string_view suffix : kJournalSuffixes) {
        fs::path journal = WithSuffix(file, suffix);
        if (Taken(journal) && !moveOne(journal, WithSuffix(target, suffix))) return false;
    }
    // Last, so if this rename fails the journals already moved go back beside the file.
    return moveOne(file, target);
}

}  // namespace platform
