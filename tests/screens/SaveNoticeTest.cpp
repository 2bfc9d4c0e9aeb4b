// A saved game on disk, damaged from outside the game or kept in a folder that cannot be
// written: the game always starts, plays from whatever could be read, keeps every damaged
// copy, and tells the player on the main screen what happened and where.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "platform/store/StoreTestSupport.h"
#include "screens/SaveNotice.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"
#include "support/Unprivileged.h"
#include "ui/RectTransform.h"

using platform::BigInteger;
using platform::GameObject;
using platform::Prefs;
using platform::SetAsideRecord;
using store_test::RawConnection;
using store_test::ReadBytes;
using store_test::WriteBytes;
using testing_support::ChildFindings;
using G = GameDataUtils;

namespace {

namespace fs = std::filesystem;

const std::string kTop = "UI_Canvas/UI/UIMainFactory/UITop/";
const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
// Built from kScreen when the program starts, so it has to stand below it: strings like these are
// initialised in the order they are written.
const std::string kBanner = kScreen + SaveNotice::kName + "/Banner";
// Amounts are held in thousandths, so this is 1234 cash.
const BigInteger kSavedCash(1234000);

// The notice's text without the invisible marks it puts in paths and keys.
std::string Visible(const SaveNotice* notice) {
    // A null notice reads as empty text, so a failed search prints something instead of crashing.
    std::string text = notice ? notice->text() : "";
    // Each mark takes three bytes in UTF-8, which is why its length is measured and not assumed to
    // be one. The search starts over after each removal until none is left; a path broken up by
    // such marks would otherwise not be found in one piece.
    for (const char* mark : {"\u200B", "\u200E"})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.erase(at, std::string_view(mark).size());
    return text;
}

// Looked up afresh for each game, since every harness builds its own scene. Null means that the
// object or its component is not there.
SaveNotice* Notice() {
    GameObject* go = GameObject::FindInScenes(kScreen + SaveNotice::kName);
    return go ? go->GetComponent<SaveNotice>() : nullptr;
}

// Whether the rectangles of two interface objects meet on screen.
bool Overlap(const std::string& a, const std::string& b) {
    // Corners 0 and 2 lie opposite each other, so they give left, bottom, right and top. A missing
    // object fails the test here and yields zeros, so the comparison can still run.
    auto bounds = [](const std::string& path) {
        GameObject* go = GameObject::FindInScenes(path);
        auto* rt = go ? dynamic_cast<platform::RectTransform*>(go->transform()) : nullptr;
        EXPECT_NE(rt, nullptr) << path;
        std::array<platform::Vec3, 4> c{};
        if (rt) c = rt->GetWorldCorners();
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    auto p = bounds(a), q = bounds(b);
    // Rectangles that only share an edge do not count as meeting: with one from 0 to 10 and the
    // next from 10 to 20, the test 10 < 10 fails.
    return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
}

// Every test gets its own folder and file. The usual course is to let the game write a save, close
// it, damage or block it from outside, and boot again through Boot.
class SavedGameOnDisk : public ::testing::Test {
  protected:
    // Stands first because the two paths below are built from it, and so that it is destroyed
    // last, after the game.
    store_test::TempFolder folder;
    fs::path data = folder.path() / "data";
    fs::path file = data / "scrapline.db";

    // The game ends while its store is still open. Prefs then leaves the file for memory, before
    // the folder is removed and the next test begins.
    void TearDown() override {
        game.reset();
        Prefs::UseMemory();
    }

    // A player past the tutorial who owns the first three vehicle kinds and has 1234 cash,
    // saved by the game itself and closed as when it quits.
    void SaveReturningPlayer(const std::string& language = "EN") {
        Prefs::Open(file);
        Prefs::SetString("mLanguage", language);
        {
            // The inner block ends this game before Prefs is closed below.
            GameHarness first(GameHarness::Options{.keepPrefs = true});
            ASSERT_TRUE(first.BootToFactory());
            G::IsinGuidance = false;
            // A 1 with forty zeros, so that no price can stop the three purchases.
            G::_currentMoney = *BigInteger::Parse("1" + std::string(40, '0'));
            for (int kind : {0, 1, 2})
                MapRoot::_instance->BuyOrUpgrateItemBall(kind, false);
            // Set after the purchases, so that what they cost does not show in the saved amount.
            G::_currentMoney = kSavedCash;
            SDKSupervisorDemo::_ins->SaveProgress();
            // The vehicles are saved under this key; without it the later checks for owned
            // vehicles would mean nothing.
            ASSERT_TRUE(Prefs::HasKey("LevelData"));
            // Nothing may be waiting in memory, or the file the tests go on to damage would not
            // hold the whole save.
            ASSERT_FALSE(Prefs::store()->HasUnsavedChanges());
        }
        // Closed so that a test can change the file from outside and the next Open has to read it
        // from disk.
        Prefs::Close();
    }

    // Starts the game on the file as a player would.
    void Boot() {
        Prefs::Open(file);
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(2);
        // The scene owns the notice, so the pointer is good only as long as `game` lives.
        notice = Notice();
        ASSERT_NE(notice, nullptr);
    }

    // Kind 2 is the last of the three bought and stands for all of them. The size is checked first
    // because a game without the save may hold a shorter list.
    bool OwnsTheSavedVehicles() const {
        return G::_ballOptionData.size() > 2 && G::_ballOptionData[2].IsUpgrades;
    }

    std::unique_ptr<GameHarness> game;
    SaveNotice* notice = nullptr;
};

// ---- A damaged file --------------------------------------------------------------------------

struct FileDamage {
    // Becomes the end of the test's name, so it may hold letters, digits and underscores only.
    const char* name;
    // Runs on the closed file, between the save and the next start.
    std::function<void(const fs::path&)> damage;
    bool progressSurvives;  // SQLite can still read it, and its keys go into the fresh file
};

// The whole file is read, changed in one place and written back, so everything else stays as the
// game left it. A file too short to hold the position throws.
void SetHeaderByte(const fs::path& file, std::size_t at, char value) {
    std::string bytes = ReadBytes(file);
    bytes.at(at) = value;
    WriteBytes(file, bytes);
}

class DamagedSaveFile : public SavedGameOnDisk, public ::testing::WithParamInterface<FileDamage> {};

// The first two cases leave nothing that SQLite would accept as a database. An unknown write
// version only stops SQLite from writing, so the keys can still be copied out; an unknown schema
// format stops it from reading the tables as well, and the player starts anew.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveFile,
    ::testing::Values(FileDamage{"Overwritten",
                                 [](const fs::path& f) {
                                     // A fixed seed gives the same bytes on every run, so a
                                     // failure can be repeated.
                                     std::mt19937 random(5);
                                     std::string bytes(8192, '\0');
                                     for (char& b : bytes)
                                         b = static_cast<char>(random());
                                     WriteBytes(f, bytes);
                                 },
                                 false},
                      FileDamage{"OneByte", [](const fs::path& f) { WriteBytes(f, "x"); }, false},
                      FileDamage{"UnknownWriteVersion",
                                 [](const fs::path& f) { SetHeaderByte(f, 18, 3); }, true},
                      FileDamage{"UnsupportedSchemaFormat",
                                 [](const fs::path& f) { SetHeaderByte(f, 47, 5); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedSaveFile, GameStartsAndTheNoticeNamesTheKeptCopyUntilClickedAway) {
    SaveReturningPlayer();
    GetParam().damage(file);
    // Taken after the damage and before the start, because the game moves the file away while
    // booting.
    const std::string damaged = ReadBytes(file);
    Boot();

    const platform::StoreHealth health = Prefs::Health();
    // An ASSERT, because the lines below read the first entry.
    ASSERT_EQ(health.setAside.size(), 1u) << health.problem;
    EXPECT_EQ(health.setAside[0].what, SetAsideRecord::What::DamagedFile);
    const std::string kept = health.setAside[0].keptAs;
    // The copy must match byte for byte: the game may not repair or shorten what it sets aside.
    EXPECT_TRUE(store_test::SameBytes(ReadBytes(kept), damaged));
    // Saving goes on in a fresh file, whatever became of the old one.
    EXPECT_TRUE(health.saving) << health.problem;
    if (GetParam().progressSurvives) {
        EXPECT_EQ(G::_currentMoney, kSavedCash);
        EXPECT_TRUE(OwnsTheSavedVehicles());
        EXPECT_FALSE(G::IsinGuidance);
    } else {
        EXPECT_TRUE(G::IsinGuidance);  // nothing could be read: a new player
    }

    ASSERT_TRUE(notice->shown());
    EXPECT_NE(Visible(notice).find("The save file was damaged. It is kept as " + kept + "."),
              std::string::npos)
        << Visible(notice);
    // The banner must leave the cash and the buttons of the top bar uncovered.
    EXPECT_FALSE(Overlap(kBanner, kTop + "TopPanle/Button_Collect"));
    EXPECT_FALSE(Overlap(kBanner, kTop + "TopPanle/CashBack"));
    EXPECT_FALSE(Overlap(kBanner, kTop + "TopPanle/Text_CurrentMoney"));
    if (G::IsinGuidance) {
        // The tutorial's mask takes the clicks: the banner offers none until it is over.
        EXPECT_EQ(Visible(notice).find("Click to close"), std::string::npos) << Visible(notice);
        // The tutorial is ended by hand, and Refresh makes the notice write its text again with
        // the words about closing. Dismiss then stands in for the click that the other branch
        // makes.
        G::IsinGuidance = false;
        notice->Refresh();
        EXPECT_NE(Visible(notice).find("Click to close"), std::string::npos) << Visible(notice);
        notice->Dismiss();
    } else {
        EXPECT_NE(Visible(notice).find("Click to close"), std::string::npos) << Visible(notice);
        ASSERT_TRUE(game->Click(kBanner));
    }
    EXPECT_FALSE(notice->shown());
    // Nearly three times the 31 frames that other tests give the notice to follow the store, so a
    // later refresh would have brought it back by now.
    game->Frames(90);
    EXPECT_FALSE(notice->shown()) << "the notice came back after it was clicked away";
}

// ---- A damaged key ---------------------------------------------------------------------------

struct KeyDamage {
    const char* name;
    const char* key;
    const char* sql;  // run on the closed file with check constraints off
    // Cash depends on UserData and vehicles on LevelData, so damage to one must leave the other as
    // it was.
    bool cashSurvives;
    bool vehiclesSurvive;
    const char* language = "EN";
    // Null skips the check of the wording and leaves only the search for the copy's name. It is
    // used where the language setting itself is damaged.
    const char* noticeWords = "Some saved progress was damaged. It is kept as ";
};

class DamagedSaveKey : public SavedGameOnDisk, public ::testing::WithParamInterface<KeyDamage> {};

// The UserData cases lose the cash, the LevelData case loses the vehicles, and the others lose
// neither. Two cases run in other languages, to show that the sentence is translated and still
// ends in the copy's name.
INSTANTIATE_TEST_SUITE_P(
    Keys, DamagedSaveKey,
    ::testing::Values(
        // Values the game could read but that hold nothing of a save.
        KeyDamage{"EmptyUserData", "UserData",
                  "UPDATE settings SET text_value = '' WHERE key = 'UserData'", false, true},
        KeyDamage{"NullUserData", "UserData",
                  "UPDATE settings SET text_value = 'null' WHERE key = 'UserData'", false, true},
        KeyDamage{"EmptyObjectUserData", "UserData",
                  "UPDATE settings SET text_value = '{}' WHERE key = 'UserData'", false, true},
        KeyDamage{"EmptyLevelData", "LevelData",
                  "UPDATE settings SET text_value = '' WHERE key = 'LevelData'", true, false},
        KeyDamage{"EmptyListOfParts", "PartsUserdData",
                  "UPDATE settings SET text_value = '[]' WHERE key = 'PartsUserdData'", true, true,
                  "CN", "部分存档进度已损坏，已保留为 "},
        KeyDamage{"ProgressThatIsNotText", "UserData",
                  "UPDATE settings SET text_value = CAST(x'7b22ff22' AS TEXT)"
                  " WHERE key = 'UserData'",
                  false, true, "AR", "كان جزء من التقدم المحفوظ تالفًا، وقد حُفظ باسم "},
        // Rows the settings store itself cannot read.
        KeyDamage{"UserDataOfAnUnknownKind", "UserData",
                  "UPDATE settings SET kind = 'json' WHERE key = 'UserData'", false, true},
        KeyDamage{"BuffsAsRawBytes", "TimeBuffs",
                  "UPDATE settings SET text_value = CAST(text_value AS BLOB)"
                  " WHERE key = 'TimeBuffs'",
                  true, true},
        KeyDamage{"LanguageAsANumber", "mLanguage",
                  "UPDATE settings SET kind = 'float', text_value = NULL, real_value = 2.5"
                  " WHERE key = 'mLanguage'",
                  true, true, "EN", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedSaveKey, IsKeptAsideAloneAndTheNoticeNamesItsCopy) {
    const KeyDamage& c = GetParam();
    SaveReturningPlayer(c.language);
    std::string before;
    {
        // The block closes this connection before the game opens the file.
        RawConnection raw(file);
        // A short description of the row: the type of its text, the length and the real value. The
        // text '{}' in a row without a real value gives text2NULL. The same question is asked of
        // the copy later, so a change of type or length on the way would show.
        const std::string row =
            "SELECT typeof(text_value) || length(text_value) || quote(real_value)"
            " FROM settings WHERE key = '" +
            std::string(c.key) + "'";
        // Without this the table could refuse a row such as the one of kind 'json'. It holds for
        // this connection only; the game opens the file with its own.
        raw.Exec("PRAGMA ignore_check_constraints = 1");
        raw.Exec(c.sql);
        // Read after the damage, since the damaged row is what has to be kept.
        before = raw.QueryText(row.c_str());
    }
    Boot();

    // A player who owns vehicles is never sent through the tutorial again.
    EXPECT_FALSE(G::IsinGuidance);
    // Compared with the expected answer in both directions: cash that should be lost but turns up
    // fails as well.
    EXPECT_EQ(G::_currentMoney == kSavedCash, c.cashSurvives);
    EXPECT_EQ(OwnsTheSavedVehicles(), c.vehiclesSurvive);
    const platform::StoreHealth health = Prefs::Health();
    ASSERT_EQ(health.setAside.size(), 1u) << health.problem;
    EXPECT_EQ(health.setAside[0].what, SetAsideRecord::What::Key);
    EXPECT_EQ(health.setAside[0].from, c.key);
    const std::string kept = health.setAside[0].keptAs;
    // Finding the prefix at position 0 means that the name starts with it; what follows is left
    // open.
    EXPECT_EQ(kept.rfind(std::string(c.key) + ".damaged-", 0), 0u) << kept;
    {
        // Already moved in the file, value for value.
        RawConnection raw(file);
        const std::string row =
            "SELECT typeof(text_value) || length(text_value) || quote(real_value)"
            " FROM settings WHERE key = '" +
            kept + "'";
        // A second connection sees only what has been committed, so a match shows that the move
        // has reached the file and is not just waiting in memory.
        EXPECT_EQ(raw.QueryText(row.c_str()), before);
    }

    ASSERT_TRUE(notice->shown());
    EXPECT_NE(Visible(notice).find(kept), std::string::npos) << Visible(notice);
    if (c.noticeWords) {
        EXPECT_NE(Visible(notice).find(std::string(c.noticeWords) + kept), std::string::npos)
            << Visible(notice);
    }
    ASSERT_TRUE(game->Click(kBanner));
    EXPECT_FALSE(notice->shown());
}

// What stored saves rely on: a first-run save written during the tutorial, with every other
// key still absent, is a player in the tutorial, and nothing is reported.
TEST_F(SavedGameOnDisk, FirstRunSaveOfThePlayerInTheTutorialStillStartsTheTutorial) {
    Prefs::Open(file);
    {
        // The test makes no save of its own here; whatever is stored comes from the game's first
        // run.
        GameHarness first(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(first.BootToFactory());
        ASSERT_TRUE(G::IsinGuidance);
    }
    Prefs::Close();
    Boot();
    EXPECT_TRUE(G::IsinGuidance);
    // The missing key is normal for a player still in the tutorial and must not be taken for
    // damage.
    EXPECT_FALSE(Prefs::HasKey("LevelData"));
    EXPECT_TRUE(Prefs::Health().setAside.empty());
    EXPECT_FALSE(notice->shown()) << Visible(notice);
}

// ---- Saves that fail ------------------------------------------------------------------------

// Another program holds the file's lock: the notice names the folder while saves fail and
// goes with the first save that gets through.
TEST_F(SavedGameOnDisk, LockedFileKeepsTheNoticeUpUntilASaveGetsThrough) {
    SaveReturningPlayer();
    Boot();
    // A sound file shows no notice, so the one seen below comes from the lock.
    EXPECT_FALSE(notice->shown()) << Visible(notice);
    {
        RawConnection other(file);
        // An exclusive transaction keeps other connections from writing, so the saves fail while
        // the file itself is sound.
        other.Exec("BEGIN EXCLUSIVE");
        // Differs from the cash saved before, so the last check can tell the new save from the old
        // one.
        G::_currentMoney = BigInteger(7777000);
        SDKSupervisorDemo::_ins->SaveProgress();
        // The notice follows the store with a delay; half a second and one frame is enough.
        game->Frames(31);
        ASSERT_TRUE(notice->shown());
        EXPECT_NE(Visible(notice).find("Progress cannot be saved in the folder " + data.string() +
                                       " right now."),
                  std::string::npos)
            << Visible(notice);
        // A second failed try must not take the notice away.
        SDKSupervisorDemo::_ins->SaveProgress();
        game->Frames(31);
        EXPECT_TRUE(notice->shown());
        // Gives the lock back. The notice still waits for the next save, made below.
        other.Exec("COMMIT");
    }
    SDKSupervisorDemo::_ins->SaveProgress();
    game->Frames(31);
    EXPECT_FALSE(notice->shown()) << Visible(notice);
    // A store opened anew reads what is on disk. The quotes around the number keep a longer one
    // with the same digits from matching.
    EXPECT_NE(platform::SettingsStore(file).GetString("UserData").find("\"7777000\""),
              std::string::npos);
}

// ---- A folder that cannot be written --------------------------------------------------------

// Runs without root in a child process: root writes through a read-only folder.
TEST_F(SavedGameOnDisk, ReadOnlyFolderPlaysTheSaveAndSavesOnceItCanBeWrittenAgain) {
    SaveReturningPlayer();
    // The folder can be entered and its files read, but none can be created in it, and SQLite
    // needs to create files beside the database to write.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    // Failed gtest checks in a child process would not reach this one, so the child collects its
    // findings as text and hands them back.
    std::string outcome = testing_support::RunUnprivileged(folder.path(), [&]() -> std::string {
        ChildFindings found;
        // Reports a setup where the permissions have no effect, rather than passing without having
        // tested anything.
        if (testing_support::CanCreateFileIn(data))
            return "the folder can still be written: this test would test nothing";
        Prefs::Open(file);
        // The child builds its own game; the fixture's `game` stays empty in this test.
        GameHarness again(GameHarness::Options{.keepPrefs = true});
        if (!again.BootToFactory()) return "the game did not start";
        again.Frames(2);
        found.Expect(G::_currentMoney == kSavedCash, "the saved cash was not read");
        found.Expect(OwnsTheSavedVehicles(), "the saved vehicles were not read");
        found.Expect(!G::IsinGuidance, "a new game started over the save");
        SaveNotice* shown = Notice();
        if (!shown) return "no save notice";
        found.Expect(shown->shown(), "no notice while saves fail");
        found.Expect(Visible(shown).find("Progress cannot be saved: the folder " + data.string() +
                                         " cannot be written.") != std::string::npos,
                     "the notice does not name the folder: " + Visible(shown));
        // Either the click does not land or the notice stays after it: while saves fail it may not
        // be closed.
        found.Expect(!again.Click(kBanner) || shown->shown(),
                     "the notice about saving was clicked away");

        G::_currentMoney = BigInteger(5555000);
        SDKSupervisorDemo::_ins->SaveProgress();
        // The new cash must stay pending in memory, so that a later save can still write it.
        found.Expect(Prefs::store()->HasUnsavedChanges(), "the progress was dropped");
        again.Frames(40);
        found.Expect(shown->shown(), "the notice went while saves still fail");

        // Writing is allowed again while the same game runs, so the save below has to succeed
        // without a restart.
        fs::permissions(data, fs::perms::owner_all);
        SDKSupervisorDemo::_ins->SaveProgress();
        found.Expect(!Prefs::store()->HasUnsavedChanges(), "no save once the folder is writable");
        again.Frames(40);
        found.Expect(!shown->shown(),
                     "the notice stayed after a save succeeded: " + Visible(shown));
        platform::SettingsStore reopened(file);
        // Checks the amount set while the folder was read-only, to prove that the pending progress
        // was written and not just the old save left in place.
        found.Expect(reopened.GetString("UserData").find("\"5555000\"") != std::string::npos,
                     "the cash of the run is not in the file");
        return found.text;
    });
    EXPECT_EQ(outcome, "");
}

}  // namespace
