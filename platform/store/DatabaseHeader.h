// A look at the first 100 bytes of a database file before SQLite opens it. SQLite takes a
// file too short to hold a header (one byte, say) for an empty database and writes a new one
// over it, and it opens a file whose write version it does not know read-only, so that every
// save would fail; neither may happen to a player's file.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct DatabaseHeader {
    enum class Verdict {
        Fresh,       // absent or empty: a new database may start there
        Fine,        // a header SQLite reads and writes
        Refused,     // not a database of ours; `problem` says why
        Unreadable,  // the file cannot be read (permissions, I/O); `problem` says why
    };
    Verdict verdict = Verdict::Fresh;
    std::string problem;
};

DatabaseHeader InspectDatabaseHeader(const std::filesystem::path& file);

}  // namespace platform
