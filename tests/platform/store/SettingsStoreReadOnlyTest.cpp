// A settings file that can be read but not written: its keys are read without writing a byte,
// the store says it cannot save, and every save tries again and succeeds once the folder can
// be written. The scenarios run without root, where permissions really hold.
#include <gtest/gtest.h>

#include <string>

#include "platform/store/StoreTestSupport.h"
#include "store/SettingsStore.h"
#include "support/Unprivileged.h"

using platform::SettingsStore;
using namespace store_test;
using testing_support::CanCreateFileIn;
using testing_support::ChildFindings;
using testing_support::RunUnprivileged;

namespace {

// Anyone may list the folder and open files in it, but with no write bit for anyone no file can be
// created there, the store's log included.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadOnlyFile =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The three flags shape the files that WriteSave leaves. Whether the folder is locked as well is
// decided in the test body, from the name.
struct ReadOnlyCase {
    const char* name;
    bool fileReadOnly;     // the file itself too, not only its folder
    bool rollbackJournal;  // a file that never switched to write-ahead logging
    bool liveLog;          // the game was killed: its log and shared memory are still there
};

class SettingsStoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {
  protected:
    // Declared first because the initializers of `data` and `db` below use it, and members are
    // initialized in order of declaration.
    TempFolder folder;
    // Characters that mean something in a file address must stay part of the path.
    fs::path data = folder.path() / "saves ?mode=rwc#%41";
    fs::path db = data / "settings.db";

    // Two saves; with `liveLog` the second is only in the log, as a kill leaves it.
    void WriteSave() {
        const ReadOnlyCase& c = GetParam();
        std::string main, log, shared;
        {
            SettingsStore store(db);
            store.SetString("progress", "first");
            store.SetFloat("volume", 1);
            ASSERT_TRUE(store.Save()) << store.LastError();
            store.SetString("progress", "second");
            ASSERT_TRUE(store.Save()) << store.LastError();
            // The copies are taken while the store is still open: when the last connection closes,
            // SQLite moves the log into the main file and deletes the log and the shared memory.
            main = ReadBytes(db);
            log = ReadBytes(WithSuffix(db, "-wal"));
            shared = ReadBytes(WithSuffix(db, "-shm"));
        }
        // Putting the three copies back over what the clean close left brings back the state of a
        // moment when the store was still running.
        if (c.liveLog) {
            WriteBytes(db, main);
            WriteBytes(WithSuffix(db, "-wal"), log);
            WriteBytes(WithSuffix(db, "-shm"), shared);
        }
        // Done after the store is closed, since SQLite can leave write-ahead logging only when no
        // other connection holds the file.
        if (c.rollbackJournal) {
            RawConnection raw(db);
            raw.Exec("PRAGMA journal_mode = DELETE");
        }
        // Comes last, as the steps above must still write these files. After a clean close only
        // the main file may exist, so each name is checked first.
        if (c.fileReadOnly)
            for (const char* suffix : {"", "-wal", "-shm"})
                if (fs::exists(WithSuffix(db, suffix)))
                    fs::permissions(WithSuffix(db, suffix), kReadOnlyFile);
    }
};

// FolderAndFile and FileOnly carry the same flags. The test body compares the name with "FileOnly"
// to leave that folder writable, so renaming that case changes what it tests.
INSTANTIATE_TEST_SUITE_P(Folders, SettingsStoreReadOnly,
                         ::testing::Values(ReadOnlyCase{"Folder", false, false, false},
                                           ReadOnlyCase{"FolderAndFile", true, false, false},
                                           ReadOnlyCase{"RollbackJournal", false, true, false},
                                           ReadOnlyCase{"KilledGameLeftItsLog", true, false, true},
                                           ReadOnlyCase{"FileOnly", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One store object lives through both phases: it reads and fails to save while access is denied,
// then saves the same pending change after the permissions are widened.
TEST_P(SettingsStoreReadOnly, KeysAreReadAndTheFirstSaveThatCanWritesThemAll) {
    WriteSave();
    const bool folderWritable = std::string(GetParam().name) == "FileOnly";
    // The folder is locked only after WriteSave, which has to create files in it.
    if (!folderWritable) fs::permissions(data, kReadOnlyFolder);
    std::vector<std::string> namesBefore;
    for (const auto& entry : fs::directory_iterator(data))
        namesBefore.push_back(entry.path().filename().string());
    const std::string bytesBefore = ReadBytes(db);

    // The scenario reports by the text it returns. An empty string means success, so the early
    // return just below also fails the test.
    std::string outcome = RunUnprivileged(folder.path(), [&]() -> std::string {
        ChildFindings found;
        if (!folderWritable && CanCreateFileIn(data))
            return "the folder can still be written: this test would test nothing";
        SettingsStore store(db);
        // With KilledGameLeftItsLog this value is in the log alone, so reading only the main file
        // would give "first".
        found.Expect(store.GetString("progress") == "second", "the saved key was not read");
        found.Expect(store.GetFloat("volume") == 1.0f, "the saved float was not read");
        platform::StoreHealth health = store.Health();
        found.Expect(health.readOnly, "not reported read-only: " + health.problem);
        found.Expect(!health.saving, "reported as saving");
        found.Expect(health.setAside.empty(), "something was set aside");
        found.Expect(health.problem.find(db.string()) != std::string::npos,
                     "the problem does not name the file: " + health.problem);

        store.SetString("progress", "third");
        found.Expect(!store.Save(), "a save reported success");
        // A second attempt must fail in the same way: the first failure may neither drop the
        // pending change nor make the next call look like one with nothing to write.
        found.Expect(!store.Save(), "a second save reported success");
        found.Expect(store.HasUnsavedChanges(), "the change was dropped");
        found.Expect(SameBytes(ReadBytes(db), bytesBefore), "the file changed");
        std::vector<std::string> namesNow;
        for (const auto& entry : fs::directory_iterator(data))
            namesNow.push_back(entry.path().filename().string());
        // Skipped for FileOnly, where the folder is writable and SQLite may put its own files
        // beside the database.
        if (!folderWritable)
            found.Expect(namesNow.size() == namesBefore.size(), "files appeared beside it");

        // The write permission is added to the bits already there, so read access stays. Changing
        // it without root works only for the owner of the folder and files.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
        for (const char* suffix : {"", "-wal", "-shm"})
            if (fs::exists(WithSuffix(db, suffix)))
                fs::permissions(WithSuffix(db, suffix), fs::perms::owner_write,
                                fs::perm_options::add);
        // "third" is not set again: this save writes the change kept from the two failed ones.
        found.Expect(store.Save(), "no save once the folder can be written: " + store.LastError());
        health = store.Health();
        found.Expect(health.saving && !health.readOnly && health.problem.empty(),
                     "still reported as failing: " + health.problem);
        // A second store has none of the first one's memory, so it shows what reached the disk.
        // "volume" was not touched in this scenario and must still be there.
        SettingsStore reopened(db);
        found.Expect(reopened.GetString("progress") == "third", "the new value is not on disk");
        found.Expect(reopened.GetFloat("volume") == 1.0f, "the other key was lost");
        return found.text;
    });
    EXPECT_EQ(outcome, "");
}

}  // namespace
