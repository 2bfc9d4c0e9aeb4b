// Helpers for the settings-store tests: a private temporary folder per test, whole-file
// bytes, and a plain SQLite connection that plays the part of another program.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace store_test {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so the pattern must end with them and be a writable
        // string. Afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "settings-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code a failed removal is ignored instead of thrown, as an exception
        // leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares whole files without printing kilobytes of binary on a mismatch.
inline ::testing::AssertionResult SameBytes(const std::string& actual,
                                            const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Stops at the first differing byte, or at the shorter length when one is the start of the
    // other: "abc" and "abd" give 2, and so do "ab" and "abc".
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << actual.size() << " bytes instead of " << expected.size()
                                         << ", first difference at byte " << at;
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline fs::path WithSuffix(fs::path file, const std::string& suffix) {
    // `+=` appends without a separator, giving "settings.db-wal"; `/=` would name a file inside a
    // folder.
    file += suffix;
    return file;
}

class RawConnection {
  public:
    explicit RawConnection(const fs::path& file) {
        // Without the create flag a missing file is a failure, not a new empty database.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed in that case too.
    // Closing null does nothing.
    ~RawConnection() { sqlite3_close_v2(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }
    // The first column of the first row, or "<error: ...>".
    std::string QueryText(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        // A statement that fails and one that gives no row both end in the error text.
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after finalize, so it is copied first.
            // SQL NULL becomes an empty string.
            const auto* text = sqlite3_column_text(statement, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        } else {
            result = std::string("<error: ") + sqlite3_errmsg(db_) + ">";
        }
        sqlite3_finalize(statement);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace store_test
