// A settings file that is locked, damaged or unreadable costs the player nothing: the store
// says what is wrong with which file, keeps every value, and never writes over the file.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <string>

#include "platform/store/StoreTestSupport.h"
#include "store/SettingsStore.h"

using platform::SettingsStore;
using namespace store_test;

namespace {

// Gives each test its own folder and database path. The file itself doesn't exist until a test
// calls WriteProgress, opens a store or writes bytes there.
class SettingsStoreFaults : public ::testing::Test {
  protected:
    TempFolder folder;
    // Declared after folder because its initialiser uses it; members are initialised in order of
    // declaration.
    fs::path db = folder.path() / "settings.db";

    // A real database with a few saves in it, closed (so its log is folded into the file).
    void WriteProgress(const std::string& generation) {
        SettingsStore store(db);
        // Four values of a little over 10 KiB make the file span many pages, so cutting it at 4096
        // bytes or at half its size loses real data.
        for (const char* key : {"progress", "levels", "parts", "buffs"})
            store.SetString(key, generation + std::string(10 * 1024, 'd'));
        store.SetFloat("volume", 1);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
};

// The standard fixes the output of mt19937, so a seed stands for the same bytes everywhere. Tests
// can call this again to get the expected contents instead of keeping a copy.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// A second connection holds the write lock while the store tries to save twice. The changes wait
// in the store, stay readable there, and reach the file with the first save after the lock is
// released.
TEST_F(SettingsStoreFaults, LockedDatabaseFailsTheSaveAndKeepsEveryChange) {
    SettingsStore store(db);
    store.SetString("progress", "first");
    ASSERT_TRUE(store.Save()) << store.LastError();

    RawConnection other(db);
    // Takes the write lock at once rather than at the first write, so the store's next save is
    // certain to meet it.
    other.Exec("BEGIN EXCLUSIVE");
    store.SetString("progress", "second");
    store.SetFloat("volume", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastError().find("locked"), std::string::npos) << store.LastError();
    EXPECT_NE(store.LastError().find(db.string()), std::string::npos) << store.LastError();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString("progress"), "second");  // reads are not disturbed
    // A change made between two failed saves must join the ones already waiting, not replace them.
    store.SetString("levels", "while locked");
    EXPECT_FALSE(store.Save());
    // The lock's holder can still read, and it sees the last committed value: neither failed save
    // left a part of itself in the file.
    EXPECT_EQ(other.QueryText("SELECT text_value FROM settings WHERE key = 'progress'"), "first");
    other.Exec("COMMIT");

    ASSERT_TRUE(store.Save()) << store.LastError();
    // A save that succeeds also clears the message of the failed ones before it.
    EXPECT_TRUE(store.LastError().empty());
    EXPECT_FALSE(store.HasUnsavedChanges());
    SettingsStore reopened(db);
    EXPECT_EQ(reopened.GetString("progress"), "second");
    EXPECT_TRUE(reopened.HasKey("volume"));
    // The default of 5 tells a stored 0 from a missing key.
    EXPECT_EQ(reopened.GetFloat("volume", 5), 0.0f);
    EXPECT_EQ(reopened.GetString("levels"), "while locked");
}

// One way of spoiling a database file. The name becomes part of the test's name, so it has to be
// letters, digits or underscores and unique in the list. The function is a plain pointer, so a
// lambda used here can't capture and gets the path as its argument.
struct DamageCase {
    const char* name;
    // Spoils the database at `db`, which holds a real save.
    void (*spoil)(const fs::path& db);
};

class SettingsStoreDamage : public SettingsStoreFaults,
                            public ::testing::WithParamInterface<DamageCase> {};

// Rewrites the file with its first bytes; a size past the end leaves the contents as they were.
void Truncate(const fs::path& db, std::size_t size) {
    WriteBytes(db, ReadBytes(db).substr(0, size));
}

// One byte of the file's header: offsets 18 and 19 are the format's write and read versions,
// 44 to 47 the schema format number.
void SetByte(const fs::path& db, std::size_t at, char value) {
    std::string bytes = ReadBytes(db);
    // Guards the index below. ASSERT needs a function returning void, so a failure shows in the
    // test result and not in a return value.
    ASSERT_GT(bytes.size(), at);
    bytes[at] = value;
    WriteBytes(db, bytes);
}

// The cases fall into groups: contents that are no database, databases cut short at different
// depths, files too short to hold a page, header numbers out of range, and a cut file whose log
// still holds a save. The schema format number is big-endian, so setting offset 47, its lowest
// byte, to 5 makes the whole number 5.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreDamage,
    ::testing::Values(
        DamageCase{"RandomBytes", [](const fs::path& db) { WriteBytes(db, RandomBytes(8192, 7)); }},
        DamageCase{"TextFileWithStrayLog",
                   [](const fs::path& db) {
                       WriteBytes(db, "{\"progress\": \"not a database\"}\n");
                       // The log belongs to no database at all, yet it has to travel with the file
                       // it lies beside.
                       WriteBytes(WithSuffix(db, "-wal"), RandomBytes(5000, 11));
                   }},
        DamageCase{"TruncatedToHalf",
                   [](const fs::path& db) { Truncate(db, fs::file_size(db) / 2); }},
        DamageCase{"TruncatedToFirstPage", [](const fs::path& db) { Truncate(db, 4096); }},
        DamageCase{"TruncatedInsideHeader", [](const fs::path& db) { Truncate(db, 60); }},
        // SQLite would take these for an empty database and write a new one over them.
        DamageCase{"OneByte", [](const fs::path& db) { WriteBytes(db, "x"); }},
        DamageCase{"HeaderOnly", [](const fs::path& db) { Truncate(db, 100); }},
        // SQLite refuses these as a format it does not know.
        DamageCase{"UnknownReadVersion", [](const fs::path& db) { SetByte(db, 19, 3); }},
        DamageCase{"UnsupportedSchemaFormat", [](const fs::path& db) { SetByte(db, 47, 5); }},
        // The last save still in the log, as a killed game leaves it: closing the damaged
        // file the usual way would fold the log into it.
        DamageCase{"TruncatedWithLiveLog",
                   [](const fs::path& db) {
                       // Declared outside the block below so that the bytes outlive the store they
                       // are read from.
                       std::string main, log;
                       {
                           platform::SettingsStore store(db);
                           store.SetString("progress", "in the log only");
                           ASSERT_TRUE(store.Save());
                           // Both files are read while the store is still open, because closing it
                           // would fold the log into the main file and remove it.
                           main = ReadBytes(db);
                           log = ReadBytes(WithSuffix(db, "-wal"));
                       }
                       // Shows that the save really was in the log; with an empty log this case
                       // would test nothing more than a truncated file.
                       ASSERT_FALSE(log.empty());
                       // The shared-memory file is an index of the log. One left from the closed
                       // store must not be paired with the log put back below; removing it is no
                       // error if it is already gone.
                       fs::remove(WithSuffix(db, "-shm"));
                       // The first 4096 bytes of the main file and the complete log together make
                       // the state a killed process would leave, with the main file cut short.
                       WriteBytes(db, main.substr(0, 4096));
                       WriteBytes(WithSuffix(db, "-wal"), log);
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Runs once for each way of spoiling. The damaged bytes are recorded after the spoiling and before
// the store opens, then compared with the file that was moved aside, first after opening and again
// after the fresh file has been saved and reopened.
TEST_P(SettingsStoreDamage, DamagedFileIsMovedAsideIntactAndAFreshOneStarts) {
    WriteProgress("old");
    GetParam().spoil(db);
    const fs::path log = WithSuffix(db, "-wal");
    const std::string damaged = ReadBytes(db);
    const std::string logBytes = ReadBytes(log);  // empty if there is none

    SettingsStore store(db);
    const fs::path aside = store.RecoveredFrom();
    ASSERT_FALSE(aside.empty()) << store.LastError();
    EXPECT_EQ(aside.parent_path(), db.parent_path());
    // The name is the old one plus a date of eight digits and a time of six, and the file stays in
    // the same folder.
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(settings\.db\.damaged-\d{8}-\d{6})")))
        << aside;
    EXPECT_TRUE(SameBytes(ReadBytes(aside), damaged));
    // Reading a file marked for write-ahead logging makes SQLite add an empty log beside it.
    EXPECT_TRUE(SameBytes(ReadBytes(WithSuffix(aside, "-wal")), logBytes));
    // The message names both paths, the one the file had and the one it has now, although the
    // store itself works.
    EXPECT_NE(store.LastError().find(db.string()), std::string::npos) << store.LastError();
    EXPECT_NE(store.LastError().find(aside.string()), std::string::npos) << store.LastError();

    ASSERT_TRUE(store.IsPersistent());
    // Nothing is salvaged from these files: the fresh store starts without keys.
    EXPECT_TRUE(store.Keys().empty());
    store.SetString("progress", "fresh");
    ASSERT_TRUE(store.Save()) << store.LastError();
    SettingsStore reopened(db);
    // The replacement must be sound, or each start would set another file aside.
    EXPECT_TRUE(reopened.RecoveredFrom().empty()) << reopened.LastError();
    EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"progress"});
    EXPECT_EQ(reopened.GetString("progress"), "fresh");
    EXPECT_TRUE(SameBytes(ReadBytes(aside), damaged));
}

TEST_F(SettingsStoreFaults, SecondDamageInTheSameSecondKeepsBothCopies) {
    WriteBytes(db, RandomBytes(4096, 1));
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the next line spoils it again.
    fs::path first = SettingsStore(db).RecoveredFrom();
    WriteBytes(db, RandomBytes(4096, 2));
    fs::path second = SettingsStore(db).RecoveredFrom();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Both openings may fall within one second, so the time in the name can't be relied on to tell
    // the copies apart; the second must not replace the first.
    EXPECT_NE(first, second);
    EXPECT_TRUE(SameBytes(ReadBytes(first), RandomBytes(4096, 1)));
    EXPECT_TRUE(SameBytes(ReadBytes(second), RandomBytes(4096, 2)));
}

// A file whose header this SQLite reads but would not write (a later format version) is
// opened read-only, and every save would fail for as long as the game runs.
TEST_F(SettingsStoreFaults, UnknownWriteVersionIsSetAsideAndItsKeysGoIntoTheFreshFile) {
    WriteProgress("old");
    // Offset 18 is the write version. The read version beside it stays valid, so the contents can
    // still be read.
    SetByte(db, 18, 3);
    const std::string damaged = ReadBytes(db);

    SettingsStore store(db);
    const fs::path aside = store.RecoveredFrom();
    ASSERT_FALSE(aside.empty()) << store.LastError();
    EXPECT_NE(store.LastError().find("write version 3"), std::string::npos) << store.LastError();
    EXPECT_TRUE(SameBytes(ReadBytes(aside), damaged));
    // The set-aside file is also listed in Health, with its kind and its new path, not just in the
    // message.
    ASSERT_EQ(store.Health().setAside.size(), 1u);
    EXPECT_EQ(store.Health().setAside[0].what, platform::SetAsideRecord::What::DamagedFile);
    EXPECT_EQ(store.Health().setAside[0].keptAs, aside.string());
    // Unlike a damaged file, this one yields its keys: they are present in the store before
    // anything is saved.
    EXPECT_EQ(store.GetString("levels"), "old" + std::string(10 * 1024, 'd'));
    ASSERT_TRUE(store.Save()) << store.LastError();
    EXPECT_TRUE(store.Health().saving);

    SettingsStore reopened(db);
    EXPECT_TRUE(reopened.RecoveredFrom().empty()) << reopened.LastError();
    // The carried-over values must have reached the new file and not just the memory of the first
    // store.
    EXPECT_EQ(reopened.GetString("progress"), "old" + std::string(10 * 1024, 'd'));
    EXPECT_EQ(reopened.GetFloat("volume"), 1.0f);
}

// A table named settings that some other program might have made. The SQL runs against an empty
// database and also inserts a row, so there is content that could be lost.
struct ForeignLayout {
    const char* name;
    const char* sql;
};

class SettingsStoreForeignTable : public SettingsStoreFaults,
                                  public ::testing::WithParamInterface<ForeignLayout> {};

// The first layout has other columns altogether. The others keep the four known column names and
// break one property: key isn't unique, the primary key is on kind, key takes whole numbers, the
// table has no rowid, or a further NOT NULL column without a default makes an insert of the four
// known columns fail.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SettingsStoreForeignTable,
    ::testing::Values(
        ForeignLayout{"OtherColumns",
                      "CREATE TABLE settings (name TEXT, value BLOB);"
                      "INSERT INTO settings VALUES ('a', x'00')"},
        ForeignLayout{"KeyWithoutPrimaryKey",
                      "CREATE TABLE settings (key TEXT, kind TEXT, text_value TEXT,"
                      " real_value REAL);"
                      "INSERT INTO settings VALUES ('progress', 'string', 'old', NULL)"},
        ForeignLayout{"PrimaryKeyOnAnotherColumn",
                      "CREATE TABLE settings (key TEXT, kind TEXT PRIMARY KEY, text_value TEXT,"
                      " real_value REAL);"
                      "INSERT INTO settings VALUES ('progress', 'string', 'old', NULL)"},
        ForeignLayout{"WholeNumberKey",
                      "CREATE TABLE settings (key INTEGER PRIMARY KEY, kind TEXT,"
                      " text_value TEXT, real_value REAL);"
                      "INSERT INTO settings VALUES (1, 'string', 'old', NULL)"},
        ForeignLayout{"WithoutRowid",
                      "CREATE TABLE settings (key TEXT PRIMARY KEY, kind TEXT, text_value TEXT,"
                      " real_value REAL) WITHOUT ROWID;"
                      "INSERT INTO settings VALUES ('progress', 'string', 'old', NULL)"},
        ForeignLayout{"ColumnTheStoreCannotFill",
                      "CREATE TABLE settings (key TEXT PRIMARY KEY, kind TEXT, text_value TEXT,"
                      " real_value REAL, owner TEXT NOT NULL);"
                      "INSERT INTO settings VALUES ('progress', 'string', 'old', NULL, 'me')"}),
    [](const auto& info) { return std::string(info.param.name); });

// In a file of the rollback journal, as another program leaves it, switching to write-ahead
// logging would change its header: the layout must be found wrong before that.
TEST_P(SettingsStoreForeignTable, IsMovedAsideWithoutABytesChange) {
    WriteBytes(db, "");  // an empty file is an empty database
    {
        // Closed by the end of the block, so that the bytes read next are the finished file.
        RawConnection raw(db);
        raw.Exec(GetParam().sql);
    }
    const std::string original = ReadBytes(db);
    SettingsStore store(db);
    ASSERT_FALSE(store.RecoveredFrom().empty()) << store.LastError();
    EXPECT_NE(store.LastError().find("another layout"), std::string::npos) << store.LastError();
    EXPECT_TRUE(SameBytes(ReadBytes(store.RecoveredFrom()), original));
    // A log beside the moved file would show that it had been switched to write-ahead logging
    // before its layout was checked.
    EXPECT_FALSE(fs::exists(WithSuffix(store.RecoveredFrom(), "-wal")));
    EXPECT_TRUE(store.IsPersistent());
    store.SetString("progress", "new");
    ASSERT_TRUE(store.Save()) << store.LastError();
    // Read through a second store while the first is still open, so the value has to come from the
    // file.
    EXPECT_EQ(SettingsStore(db).GetString("progress"), "new");
}

// One row the store can't use, made by changing a row that WriteProgress saved.
struct BadRow {
    const char* name;
    const char* key;     // the key as the store names it
    const char* insert;  // puts the row in place of a real one
};

class SettingsStoreBadRow : public SettingsStoreFaults,
                            public ::testing::WithParamInterface<BadRow> {};

// 'loud' stays text in a REAL column because SQLite can't convert it, and 1e300 fits a double but
// is far beyond the largest float, about 3.4e38. The blob key holds the same bytes as the text
// 'levels' but doesn't compare equal to it.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsStoreBadRow,
    ::testing::Values(BadRow{"UnknownKind", "progress",
                             "UPDATE settings SET kind = 'blob' WHERE key = 'progress'"},
                      BadRow{"RawBytesWhereTextBelongs", "progress",
                             "UPDATE settings SET text_value = x'00ff7b' WHERE key = 'progress'"},
                      BadRow{"TextRowHoldingNothing", "progress",
                             "UPDATE settings SET text_value = NULL WHERE key = 'progress'"},
                      BadRow{"TextWhereANumberBelongs", "volume",
                             "UPDATE settings SET real_value = 'loud' WHERE key = 'volume'"},
                      BadRow{"NumberBeyondAFloat", "volume",
                             "UPDATE settings SET real_value = 1e300 WHERE key = 'volume'"},
                      BadRow{
                          "KeyThatIsNotText", "levels",
                          "UPDATE settings SET key = CAST('levels' AS BLOB) WHERE key = 'levels'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Spoils one row through a raw connection, then checks that the store loses that key alone,
// reports it, and on the next save moves the row to a new name so that the key can be used again.
TEST_P(SettingsStoreBadRow, SetsAsideThatKeyAloneAndKeepsItsRowAsItIs) {
    WriteProgress("old");
    const std::string key = GetParam().key;
    // The row's contents in short: kinds of value and their sizes.
    const std::string contents =
        "SELECT typeof(kind) || kind || '|' || typeof(text_value) || length(text_value) || '|' ||"
        " quote(real_value) FROM settings WHERE ";
    std::string row;
    {
        RawConnection raw(db);
        // Fetched before the change, since the blob key can no longer be found by comparing with
        // text.
        const std::string rowid =
            raw.QueryText(("SELECT rowid FROM settings WHERE key = '" + key + "'").c_str());
        // Lets the bad values past any CHECK constraint on the table; the setting belongs to this
        // connection.
        raw.Exec("PRAGMA ignore_check_constraints = 1");
        raw.Exec(GetParam().insert);
        // The key is left out of the summary because the store is going to rename it. For
        // UnknownKind the summary begins "textblob|text10243": 3 + 10240 characters.
        row = raw.QueryText((contents + "rowid = " + rowid).c_str());
    }
    // Stops here if the query failed; otherwise two equal error texts could pass for an unchanged
    // row further down.
    ASSERT_EQ(row.find("<error"), std::string::npos) << row;

    SettingsStore store(db);
    ASSERT_TRUE(store.IsPersistent()) << store.LastError();
    EXPECT_TRUE(store.RecoveredFrom().empty());  // the file stays where it is
    EXPECT_FALSE(store.HasKey(key));
    for (const char* other : {"progress", "levels", "parts", "buffs"})
        if (other != key) {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both 10 KiB texts.
            EXPECT_TRUE(store.GetString(other) == "old" + std::string(10 * 1024, 'd')) << other;
        }
    std::vector<platform::SetAsideRecord> records = store.Health().setAside;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].what, platform::SetAsideRecord::What::Key);
    EXPECT_EQ(records[0].from, key);
    const std::string aside = records[0].keptAs;
    EXPECT_TRUE(std::regex_match(aside, std::regex(key + R"(\.damaged-\d{8}-\d{6})"))) << aside;
    EXPECT_TRUE(store.HasKey(aside));  // taken, though its value cannot be read

    // The next save renames the row before it writes the key anew.
    store.SetString(key, "new");
    ASSERT_TRUE(store.Save()) << store.LastError();
    {
        RawConnection raw(db);
        EXPECT_EQ(raw.QueryText((contents + "key = '" + aside + "'").c_str()), row);
    }
    SettingsStore reopened(db);
    // Under its new name the row still can't be read, but it must be recognised as already set
    // aside and not renamed at each start.
    EXPECT_TRUE(reopened.Health().setAside.empty()) << "set aside again on the next start";
    EXPECT_EQ(reopened.GetString(key), "new");
    EXPECT_TRUE(reopened.HasKey(aside));
    // Opening a file that holds such a row must not by itself leave something to save.
    EXPECT_FALSE(reopened.HasUnsavedChanges());
}

// Something at the database path that isn't a file the store could open or move. The entry count
// covers all that dbPathIn creates, folders included: 2 for the directory with its file, 1 for the
// single file.
struct Obstruction {
    const char* name;
    fs::path (*dbPathIn)(const fs::path& folder);  // makes the obstruction, gives the db path
    void (*clear)(const fs::path& folder);         // removes it again
    std::size_t entries;                           // files and folders it consists of
};

class SettingsStoreUnreadable : public ::testing::TestWithParam<Obstruction> {
  protected:
    TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsStoreUnreadable,
    ::testing::Values(
        Obstruction{"DirectoryInTheWay",
                    [](const fs::path& folder) {
                        fs::create_directories(folder / "settings.db");
                        WriteBytes(folder / "settings.db" / "keep.txt", "player file");
                        return folder / "settings.db";
                    },
                    [](const fs::path& folder) { fs::remove_all(folder / "settings.db"); }, 2},
        Obstruction{"FolderIsAFile",
                    [](const fs::path& folder) {
                        // A regular file stands where the parent folder should be, so the database
                        // can't even be created.
                        WriteBytes(folder / "player", "player file");
                        return folder / "player" / "settings.db";
                    },
                    [](const fs::path& folder) { fs::remove(folder / "player"); }, 1}),
    [](const ::testing::TestParamInfo<Obstruction>& info) { return info.param.name; });

// The store starts in memory, refuses to save while the path is blocked, and moves to the file
// with the same object once the path is free.
TEST_P(SettingsStoreUnreadable, RunsInMemoryWithoutTouchingItAndSavesOnceItClears) {
    const fs::path db = GetParam().dbPathIn(folder.path());
    SettingsStore store(db);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.RecoveredFrom().empty());
    EXPECT_NE(store.LastError().find(db.string()), std::string::npos) << store.LastError();

    store.SetString("progress", "progress");
    store.SetFloat("volume", 1);
    EXPECT_EQ(store.GetString("progress"), "progress");
    EXPECT_FALSE(store.Save());
    // A second failure in a row must leave the changes waiting just as the first did.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_NE(store.LastError().find(db.string()), std::string::npos) << store.LastError();
    // Nothing was moved, replaced or added.
    std::vector<fs::path> entries(fs::recursive_directory_iterator(folder.path()), {});
    // Catches stray files, such as a new database or a renamed obstruction, anywhere below the
    // folder.
    EXPECT_EQ(entries.size(), GetParam().entries);
    for (const fs::path& entry : entries)
        if (fs::is_regular_file(entry)) {
            EXPECT_EQ(ReadBytes(entry), "player file") << entry;
        }

    GetParam().clear(folder.path());
    // In the FolderIsAFile case clearing leaves no parent folder behind, so this save has to
    // create it as well.
    ASSERT_TRUE(store.Save()) << store.LastError();
    EXPECT_TRUE(store.IsPersistent());
    SettingsStore reopened(db);
    EXPECT_EQ(reopened.GetString("progress"), "progress");
    EXPECT_EQ(reopened.GetFloat("volume"), 1.0f);
}

// The store can't read the file when it opens, so it takes changes without knowing what they
// replace. The first save that gets through merges them with the file's keys and keeps the earlier
// state in a copy.
TEST_F(SettingsStoreFaults, FileLockedAtOpenIsCopiedBeforeASaveReplacesItsKeys) {
    WriteProgress("old");
    RawConnection other(db);
    // In write-ahead mode an exclusive transaction would let readers in, and the store could load
    // its keys after all.
    other.Exec("PRAGMA journal_mode = DELETE");
    other.Exec("BEGIN EXCLUSIVE");  // in rollback mode this keeps readers out too

    SettingsStore store(db);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_NE(store.LastError().find("locked"), std::string::npos) << store.LastError();
    EXPECT_FALSE(store.HasKey("progress"));
    store.SetString("progress", "new");
    // The store has never seen this key, yet the deletion must be remembered and applied when the
    // file becomes readable.
    store.DeleteKey("buffs");
    EXPECT_FALSE(store.Save());
    other.Exec("COMMIT");

    ASSERT_TRUE(store.Save()) << store.LastError();
    // The keys the store never saw joined it; the replaced ones are kept in a copy.
    EXPECT_EQ(store.GetString("levels"), "old" + std::string(10 * 1024, 'd'));
    // The merge must not bring back a key that was deleted while the file was locked.
    EXPECT_FALSE(store.HasKey("buffs"));
    const fs::path copy = store.RecoveredFrom();
    ASSERT_FALSE(copy.empty());
    EXPECT_TRUE(std::regex_match(copy.filename().string(),
                                 std::regex(R"(settings\.db\.unread-\d{8}-\d{6})")))
        << copy;
    {
        // The copy opens as a complete database and shows the state before the merge, with the
        // replaced value and the deleted key still in it.
        SettingsStore before(copy);
        EXPECT_EQ(before.GetString("progress"), "old" + std::string(10 * 1024, 'd'));
        EXPECT_TRUE(before.HasKey("buffs"));
    }
    SettingsStore reopened(db);
    EXPECT_EQ(reopened.GetString("progress"), "new");
    EXPECT_EQ(reopened.GetString("levels"), "old" + std::string(10 * 1024, 'd'));
    EXPECT_FALSE(reopened.HasKey("buffs"));
    // Never touched during the lock, so the file's own value must survive the merge.
    EXPECT_EQ(reopened.GetFloat("volume"), 1.0f);
}

}  // namespace
