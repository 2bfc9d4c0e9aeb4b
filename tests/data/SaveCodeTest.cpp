// Save codes: what a player exports comes back as the same game, and a code that is damaged,
// foreign or newer is refused with its reason while nothing of the current save changes.
#include <gtest/gtest.h>

#include <functional>

#include "core/Crc32.h"
#include "data/DataTestSupport.h"
#include "data/LateGamePlayer.h"
#include "data/SaveBackups.h"
#include "data/SaveCode.h"
#include "data/SaveTransfer.h"
#include "data/StateDump.h"
#include "support/ScratchFolder.h"

using platform::Prefs;
using testing_support::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// The store's keys and values, to see that a refused import changed nothing.
std::map<std::string, std::string> StoreContents() {
    // Both getters are asked for every key, so a change to either kind of value shows. The map
    // sorts by key, which makes two snapshots comparable whatever order the keys come in.
    std::map<std::string, std::string> out;
    for (const std::string& key : Prefs::Keys())
        out[key] = Prefs::GetString(key) + "|" + std::to_string(Prefs::GetFloat(key));
    return out;
}

// The tests name the folder for each store themselves, since an export and its import need two.
// Opening the store on another folder moves all later reads and writes there.
class SaveCodes : public DataTest {
  protected:
    // A late-game player saved in folder `dir`; returns the game's dump after loading it back.
    nlohmann::json SaveLatePlayerIn(const fs::path& dir) {
        Prefs::Open(dir / SaveBackups::kDatabaseName);
        // Loading has to come first: SaveData refuses to write until a load has finished.
        EXPECT_TRUE(Load().ok);
        MakeLateGamePlayer();
        EXPECT_TRUE(db().SaveData());
        // These two are settings outside the player's progress, so they are written straight to
        // the store and show that a code carries them too.
        Prefs::SetFloat("GlobalVolume", 1);
        Prefs::SetString("mLanguage", "DE");
        EXPECT_TRUE(Prefs::Save());
        // The dump is taken after a reload, so it describes what the save holds and not what
        // happened to be in memory.
        return ReloadedDump();
    }
    nlohmann::json ReloadedDump() {
        EXPECT_TRUE(Load().ok);
        return DumpGameState();
    }
    // A new player's folder, the store open on it.
    void NewPlayerIn(const fs::path& dir) {
        Prefs::Open(dir / SaveBackups::kDatabaseName);
        // Loading an empty store writes the first-run UserData, so the folder holds a real save
        // that an import can replace.
        ASSERT_TRUE(Load().ok);
        ASSERT_TRUE(Prefs::Save());
    }
};

// Re-encodes a code's keys after `change`, so the code is well formed and only its contents
// are wrong.
std::string WithKeys(const std::string& code,
                     const std::function<void(platform::SettingsMap&)>& change) {
    // Decoding gives the key map, and encoding the changed map makes a new checksum, so the
    // refusal must come from checking the contents and not from the damage check.
    SaveCode::Decoded d = SaveCode::Decode(code);
    EXPECT_TRUE(d.ok) << d.problem;
    change(d.values);
    return SaveCode::Encode(d.values);
}

}  // namespace

TEST_F(SaveCodes, ExportThenImportGivesTheSameGameAndKeepsTheReplacedSave) {
    ScratchFolder from, to;
    const nlohmann::json exported = SaveLatePlayerIn(from.path());
    ASSERT_TRUE(SaveTransfer::ExportToFile(from / SaveTransfer::kCodeFile).ok);
    std::string error;
    const std::string code = SaveTransfer::ReadCodeFile(from / SaveTransfer::kCodeFile, error);
    ASSERT_TRUE(error.empty()) << error;

    NewPlayerIn(to.path());
    // The store is open on the target folder at this point, as it is when a player imports during
    // a game.
    const SaveTransfer::Outcome out = SaveTransfer::Import(code, to.path());
    ASSERT_TRUE(out.ok) << out.message;

    // A fresh start in the folder the code went to loads the exported game.
    Prefs::Open(to / SaveBackups::kDatabaseName);
    // Compared after a reopening and a load, so the match is with what the import wrote to disk.
    EXPECT_EQ(ReloadedDump(), exported);
    EXPECT_EQ(Prefs::GetString("mLanguage"), "DE");
    EXPECT_EQ(Prefs::GetFloat("GlobalVolume"), 1.0f);
    // The new player's save it replaced is a backup.
    const auto backups = SaveBackups::List(to.path());
    // NewPlayerIn makes no backup, so the single entry has to come from the import.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].name, out.backup);
    EXPECT_EQ(backups[0].reason, "before-import");
}

TEST_F(SaveCodes, ACodeWrappedOverLinesReadsAsTheSameCode) {
    ScratchFolder dir;
    SaveLatePlayerIn(dir.path());
    const std::string code = SaveTransfer::CurrentCode();
    std::string wrapped = "  \n";
    // Cuts the code into lines of 70 characters ending in CR LF; 150 characters would give lines
    // of 70, 70 and 10. Together with the blank first line this is how a code may look after being
    // pasted from a message.
    for (std::size_t i = 0; i < code.size(); i += 70)
        wrapped += code.substr(i, 70) + "\r\n";
    const auto a = SaveCode::Decode(code), b = SaveCode::Decode(wrapped);
    ASSERT_TRUE(a.ok && b.ok) << b.problem;
    EXPECT_EQ(a.values, b.values);
}

TEST_F(SaveCodes, EveryOneCharacterChangeIsRefused) {
    ScratchFolder dir;
    SaveLatePlayerIn(dir.path());
    const std::string code = SaveTransfer::CurrentCode();
    // Every position, each changed into a character of the code's own alphabet.
    for (std::size_t i = 0; i < code.size(); ++i) {
        std::string damaged = code;
        // The replacement differs from the original at every position: A becomes B, anything else
        // becomes A. Where the checksum has the digit a, only its case changes, and that must be
        // refused as well.
        damaged[i] = code[i] == 'A' ? 'B' : 'A';
        const SaveCode::Decoded d = SaveCode::Decode(damaged);
        // Stops at the first accepted change, and the position tells which field of the code let
        // it through.
        ASSERT_FALSE(d.ok) << "a change at " << i << " of " << code.size() << " was accepted";
        EXPECT_FALSE(d.problem.empty());
    }
}

TEST_F(SaveCodes, WhatIsNotAGoodCodeIsRefusedByNameAndChangesNothing) {
    ScratchFolder dir, other;
    SaveLatePlayerIn(other.path());
    const std::string good = SaveTransfer::CurrentCode();
    std::string newer = good;
    // The format number is the single character right after the prefix; raising it from 1 to 2
    // leaves the rest of the code intact.
    newer.replace(SaveCode::kPrefix.size(), 1, "2");
    std::string flipped = good;
    // Picks a letter that is sure to differ from the one in the middle.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'x' ? 'y' : 'x';

    // Each case carries a fragment that its message must contain, so a code refused for the wrong
    // reason fails the test too.
    struct Case {
        const char* name;
        std::string code;
        const char* says;
    } cases[] = {
        {"empty", "", "empty"},
        {"only blanks", " \n\t ", "empty"},
        {"a text that is not a code", "my notes about the factory\n", "not a save code"},
        {"a newer version's code", newer, "newer version"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"without its checksum", good.substr(0, good.rfind(':')), "checksum"},
        {"one character changed", flipped, "damaged"},
        {"a format number that is not one", std::string(SaveCode::kPrefix) + "x1:QUJD:00000000",
         "format number"},
        {"money that is not a number",
         WithKeys(good,
                  [](platform::SettingsMap& v) {
                      // The value is text that itself holds JSON, so it is parsed, changed and
                      // written back as text.
                      auto user = nlohmann::json::parse(std::get<std::string>(v["UserData"]));
                      // Still a string, as the game writes money, so only reading it as a number
                      // can fail.
                      user["_currentMoney"] = "lots";
                      v["UserData"] = user.dump();
                  }),
         "UserData"},
        {"a vehicle row cut off",
         WithKeys(good,
                  [](platform::SettingsMap& v) {
                      auto rows = nlohmann::json::parse(std::get<std::string>(v["LevelData"]));
                      // The row stays but lacks one field. Whole rows that are absent are filled
                      // in from the table instead, as the tests for older saves show.
                      rows[0].erase("_mlebelPrice");
                      v["LevelData"] = rows.dump();
                  }),
         "LevelData"},
        {"an unknown language",
         WithKeys(good, [](platform::SettingsMap& v) { v["mLanguage"] = std::string("XX"); }),
         "mLanguage"},
        {"statistics that cannot be read",
         WithKeys(good,
                  [](platform::SettingsMap& v) {
                      // Well-formed JSON whose only fault is a negative count.
                      v["PlayStatistics"] = std::string("{\"diamondsEarned\": -5}");
                  }),
         "PlayStatistics"},
        {"no saved game in it",
         WithKeys(good, [](platform::SettingsMap& v) { v.erase("UserData"); }), "no saved game"},
        {"contents that are not a list of keys",
         std::string(SaveCode::kPrefix) + "1:WzFd:" +
             [] {
                 // Eight hex digits and the terminating zero.
                 char buf[9];
                 // The checksum is right for the text [1], so the code passes the damage check and
                 // is refused because a list with a number in it is no map of keys.
                 std::snprintf(buf, sizeof buf, "%08x", platform::Crc32("[1]"));
                 return std::string(buf);
             }(),
         "not a saved game"},
    };

    // Opened only after all the codes are built, because CurrentCode reads whichever store is
    // open.
    NewPlayerIn(dir.path());
    // Taken once before the loop, so a change made by one case would also show in those after it.
    const auto before = StoreContents();
    const nlohmann::json dumpBefore = DumpGameState();
    for (const Case& c : cases) {
        const SaveTransfer::Outcome out = SaveTransfer::Import(c.code, dir.path());
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_NE(out.message.find(c.says), std::string::npos) << c.name << ": " << out.message;
        EXPECT_EQ(StoreContents(), before) << c.name;
        // The state in memory is compared apart from the store: a refused import must not leave
        // half of its values loaded.
        EXPECT_EQ(DumpGameState(), dumpBefore) << c.name;
    }
    EXPECT_TRUE(SaveBackups::List(dir.path()).empty()) << "a refused import made a backup";
}
