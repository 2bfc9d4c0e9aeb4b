// Backups of the saved game: the newest ten are kept, only a listed backup's own name can be
// restored, and a restore keeps the save it replaces.
#include <gtest/gtest.h>

#include <chrono>

#include "core/Clock.h"
#include "data/DataTestSupport.h"
#include "data/SaveBackups.h"
#include "store/Prefs.h"
#include "support/ScratchFolder.h"

using platform::Clock;
using platform::Prefs;
using testing_support::ScratchFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Every test gets its own scratch folder and a pinned clock, and the helpers leave the store
// closed, so a backup or a restore finds the database on disk with nothing holding it open.
class Backups : public DataTest {
  protected:
    // Time stands at 2026-12-24 09:00 UTC until a test moves it, which makes the times in the
    // expectations exact.
    void SetUp() override {
        DataTest::SetUp();
        Clock::Pin(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} +
                   std::chrono::hours(9));
    }
    // The store is closed while its folder still exists: the folder belongs to a member, which is
    // destroyed only after this has run. Unpinning keeps the fixed time from reaching later tests.
    void TearDown() override {
        Prefs::Close();
        Clock::Unpin();
        DataTest::TearDown();
    }
    fs::path Db() const { return dir_ / SaveBackups::kDatabaseName; }
    // Writes `cash` as the saved game's money, through a store that is closed again.
    void SaveCash(const std::string& cash) {
        Prefs::Open(Db());
        Prefs::SetString("Cash", cash);
        // A failed assertion leaves only this helper, so the store would then stay open until
        // TearDown closes it, and the calling test would run on.
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
    }
    // Opens the store anew, so the answer comes from the database on disk and not from values held
    // since an earlier opening.
    std::string SavedCash() {
        Prefs::Open(Db());
        std::string cash = Prefs::GetString("Cash");
        Prefs::Close();
        return cash;
    }
    std::string Backup(const char* reason) {
        std::string error;
        auto name = SaveBackups::Make(dir_, reason, error);
        EXPECT_TRUE(name) << error;
        // Moves on an hour after each backup, so a series gets distinct times: 09:00, 10:00, 11:00
        // and so on.
        Clock::Advance(std::chrono::hours(1));
        return name.value_or("");
    }

    // Must stay above dir_, whose initializer calls it; members are initialized in the order of
    // their declaration.
    ScratchFolder folder_;
    fs::path dir_ = folder_.path();
};

}  // namespace

TEST_F(Backups, TheNewestTenAreKeptNewestFirst) {
    std::vector<std::string> made;
    for (int i = 0; i < 12; ++i) {
        SaveCash(std::to_string(i));
        // The twelve backups run from 09:00 to 20:00. The one marked "start" is the oldest, so it
        // is among the two that are dropped.
        made.push_back(Backup(i == 0 ? "start" : "hourly"));
    }
    const auto list = SaveBackups::List(dir_);
    ASSERT_EQ(list.size(), SaveBackups::kKept);
    // With ten kept, list[0] must be made[11] and list[9] must be made[2].
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].name, made[made.size() - 1 - i]);
    EXPECT_EQ(list.front().reason, "hourly");
    // The oldest survivor is the third one made, two hours after 09:00.
    EXPECT_EQ(list.back().takenUtc, "2026-12-24 11:00:00");
}

TEST_F(Backups, TwoBackupsInOneSecondBothStayAndListInTheOrderTaken) {
    SaveCash("1");
    std::string error;
    // Make is called directly because the Backup helper would advance the clock; here both calls
    // see the same second and the same reason.
    auto first = SaveBackups::Make(dir_, "start", error);
    auto second = SaveBackups::Make(dir_, "start", error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    const auto list = SaveBackups::List(dir_);
    ASSERT_EQ(list.size(), 2u);
    // The times are equal, so newest first has to come from something other than the time to the
    // second.
    EXPECT_EQ(list[0].name, *second);
}

TEST_F(Backups, ARestoreBringsTheBackupBackAndKeepsTheSaveItReplaced) {
    SaveCash("yesterday");
    const std::string yesterday = Backup("start");
    SaveCash("today");

    const SaveBackups::RestoreResult r = SaveBackups::Restore(dir_, yesterday, false);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(SavedCash(), "yesterday");
    // Must be checked before the next restore, which uses this name.
    ASSERT_FALSE(r.keptAs.empty());
    // The replaced save is itself a backup that restores.
    const SaveBackups::RestoreResult back = SaveBackups::Restore(dir_, r.keptAs, false);
    ASSERT_TRUE(back.ok) << back.message;
    EXPECT_EQ(SavedCash(), "today");
    // Each backup is one file, read without anything written beside it.
    for (const auto& item : fs::directory_iterator(dir_ / SaveBackups::kFolder))
        EXPECT_EQ(item.path().extension(), ".db") << item.path();
}

TEST_F(Backups, OnlyTheNameOfAListedBackupIsTaken) {
    SaveCash("mine");
    const std::string real = Backup("start");
    fs::create_directories(dir_ / "elsewhere");
    // This file exists and its name has the form of a backup's, so only the folder it lies in
    // speaks against it.
    WriteFile(dir_ / "elsewhere" / "save-20261224-090000-start.db", "x");
    WriteFile(dir_ / SaveBackups::kFolder / "notes.db", "x");
    // Paths that climb out, an absolute path (which replaces the folder when joined to it), a path
    // that resolves to the real backup, a file in the folder that is no backup, an empty name, a
    // very long one and a real name short of its last letter.
    const std::string tricks[] = {
        "../scrapline.db",
        "/etc/passwd",
        "../elsewhere/save-20261224-090000-start.db",
        real + "/../" + real,
        "notes.db",
        "",
        std::string(5000, 'a'),
        real.substr(0, real.size() - 1),
    };
    for (const std::string& name : tricks) {
        const SaveBackups::RestoreResult r = SaveBackups::Restore(dir_, name, false);
        EXPECT_FALSE(r.ok) << name;
        // The wording shows that the name itself was turned down, before its contents mattered.
        EXPECT_NE(r.message.find("no backup called"), std::string::npos) << r.message;
    }
    EXPECT_EQ(SavedCash(), "mine");
    // Still one: notes.db is not listed, and no refused restore added a backup of the current
    // save.
    EXPECT_EQ(SaveBackups::List(dir_).size(), 1u);
}

TEST_F(Backups, ABackupThatIsNotADatabaseIsRefusedAndTheSaveStays) {
    SaveCash("mine");
    // No backup has been made in this test, so the folder may not exist yet.
    fs::create_directories(dir_ / SaveBackups::kFolder);
    const std::string fake = "save-20261220-080000-hourly.db";
    WriteFile(dir_ / SaveBackups::kFolder / fake, std::string(8192, 'z'));
    const SaveBackups::RestoreResult r = SaveBackups::Restore(dir_, fake, false);
    EXPECT_FALSE(r.ok);
    // A different message from the one for an unknown name: this name is accepted as a backup's,
    // and the contents are what fail.
    EXPECT_NE(r.message.find("cannot be read"), std::string::npos) << r.message;
    EXPECT_EQ(SavedCash(), "mine");
}

TEST_F(Backups, ASaveDamagedBeyondReadingIsMovedAsideAndTheBackupTakesItsPlace) {
    SaveCash("kept");
    const std::string good = Backup("start");
    // These are SQLite's side files. A log left beside the database could otherwise be applied to
    // the bytes written below. Removing one that does not exist is no error.
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(dir_ / (std::string(SaveBackups::kDatabaseName) + suffix));
    const std::string garbage(16384, '\x5a');
    WriteFile(Db(), garbage);

    const SaveBackups::RestoreResult r = SaveBackups::Restore(dir_, good, false);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(SavedCash(), "kept");
    bool garbageKept = false;
    // Searches the whole tree by content, so the test does not depend on where the damaged file
    // goes or what it is called.
    for (const auto& item : fs::recursive_directory_iterator(dir_))
        garbageKept |= item.is_regular_file() && testing_support::FileBytes(item.path()) == garbage;
    EXPECT_TRUE(garbageKept) << "the damaged save was not kept";
}

TEST_F(Backups, ABackupWithProgressTheGameCannotLoadIsRefusedWhenChecked) {
    Prefs::Open(Db());
    ASSERT_TRUE(Load().ok);
    // Money is a number here where the game writes a string, and the other fields are gone. The
    // database itself stays readable.
    Prefs::SetString("UserData", "{\"_currentMoney\": 12}");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    const std::string broken = Backup("hourly");
    SaveCash("now");
    // Passing true asks for the progress to be checked as well. The other tests pass false, since
    // their saves hold little more than Cash.
    const SaveBackups::RestoreResult r = SaveBackups::Restore(dir_, broken, true);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("UserData"), std::string::npos) << r.message;
    EXPECT_EQ(SavedCash(), "now");
}
