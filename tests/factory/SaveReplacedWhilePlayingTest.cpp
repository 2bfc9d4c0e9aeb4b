// The saved game replaced while the game runs (a backup restored, a code imported): the game
// starts over from the new save, and no save of the state that was on screen comes after it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "core/Clock.h"
#include "data/GameDataUtils.h"
#include "data/SaveBackups.h"
#include "factory/GameController.h"
#include "factory/GameRestart.h"
#include "factory/MapRoot.h"
#include "factory/SaveToolsInGame.h"
#include "harness/GameHarness.h"
#include "host/Clipboard.h"
#include "platform/store/StoreTestSupport.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

using platform::BigInteger;
using platform::Prefs;
using namespace std::chrono_literals;

namespace {

constexpr int kSecond = 60;
const std::string kStartCash = "5" + std::string(12, '0');
const std::string kLaterCash = "7" + std::string(12, '0');

class SaveReplacedWhilePlaying : public ::testing::Test {
  protected:
    void SetUp() override {
        file = folder.path() / SaveBackups::kDatabaseName;
        GameHarness::SaveReturningPlayer({0}, kStartCash);
        std::map<std::string, std::string> saved;
        for (const std::string& key : Prefs::Keys())
            if (!Prefs::GetString(key).empty()) saved[key] = Prefs::GetString(key);
        platform::SettingsStore& disk = Prefs::Open(file);
        for (const auto& [key, value] : saved)
            disk.SetString(key, value);
        ASSERT_TRUE(disk.Save());
        platform::Clipboard::ResetOwn();
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        platform::Clock::Pin(std::chrono::system_clock::time_point(1'800'000'000s));
        ASSERT_TRUE(game->BootToFactory());
    }
    void TearDown() override {
        game.reset();
        Prefs::Close();
        platform::Clipboard::ResetOwn();
        platform::Clock::Unpin();
    }
    // The player earns; the autosave writes it.
    void EarnAndSave() {
        GameDataUtils::_currentMoney = *BigInteger::Parse(kLaterCash);
        game->Frames(2 * kSecond);
        ASSERT_EQ(SavedCash(), kLaterCash);
    }
    std::string SavedCash() const {
        platform::SettingsStore peek(file);
        return nlohmann::json::parse(peek.GetString("UserData")).at("_currentMoney");
    }
    // Frames until the game has started over and its factory runs again.
    bool RestartedToFactory() {
        // The old factory goes first (a new one may take its very address).
        bool gone = false;
        return game->RunUntil(
            [&] {
                gone |= MapRoot::_instance == nullptr;
                return gone && MapRoot::_instance && GameController::_instance;
            },
            600);
    }
    // Plays on past the periodic save, then quits as the player would.
    void PlayOnAndQuit() {
        game->Frames(12 * kSecond);
        game->Quit();
    }

    store_test::TempFolder folder;
    std::filesystem::path file;
    std::unique_ptr<GameHarness> game;
};

}  // namespace

TEST_F(SaveReplacedWhilePlaying, ARestoredBackupIsPlayedAndStaysTheSave) {
    const auto atStart = SaveToolsInGame::Backups();
    ASSERT_EQ(atStart.size(), 1u) << "a backup is taken as the game starts";
    EXPECT_EQ(atStart[0].reason, "start");
    EarnAndSave();

    const SaveToolsInGame::Result r = SaveToolsInGame::Restore(atStart[0].name);
    ASSERT_TRUE(r.ok) << r.text;
    ASSERT_TRUE(RestartedToFactory());
    EXPECT_EQ(GameDataUtils::_currentMoney.ToString(), kStartCash);
    PlayOnAndQuit();
    EXPECT_EQ(SavedCash(), kStartCash);

    // The save it replaced is one more backup, and it restores too.
    const auto after = SaveToolsInGame::Backups();
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0].reason, "start") << "the restarted game's own start";
    bool replacedKept = false;
    for (const auto& e : after)
        replacedKept |= e.reason == "before-restore";
    EXPECT_TRUE(replacedKept);
}

TEST_F(SaveReplacedWhilePlaying, AnImportedCodeIsPlayedAndARefusedOneChangesNothing) {
    ASSERT_TRUE(SaveToolsInGame::Export().ok);
    EarnAndSave();
    const std::size_t backups = SaveToolsInGame::Backups().size();

    // A damaged code, then an empty clipboard: refused, and the game plays on as it was.
    const std::string code = platform::Clipboard::GetText(1 << 24).text;
    std::string damaged = code;
    damaged[code.size() / 3] = damaged[code.size() / 3] == 'Q' ? 'R' : 'Q';
    for (const std::string& pasted : {damaged, std::string()}) {
        platform::Clipboard::SetText(pasted);
        const SaveToolsInGame::Result refused = SaveToolsInGame::ImportFromClipboard();
        EXPECT_FALSE(refused.ok);
        EXPECT_FALSE(refused.text.empty());
        EXPECT_FALSE(GameRestart::Pending());
    }
    game->Frames(2 * kSecond);
    EXPECT_EQ(SavedCash(), kLaterCash);
    EXPECT_EQ(SaveToolsInGame::Backups().size(), backups);

    platform::Clipboard::SetText(code);
    const SaveToolsInGame::Result r = SaveToolsInGame::ImportFromClipboard();
    ASSERT_TRUE(r.ok) << r.text;
    ASSERT_TRUE(RestartedToFactory());
    EXPECT_EQ(GameDataUtils::_currentMoney.ToString(), kStartCash);
    PlayOnAndQuit();
    EXPECT_EQ(SavedCash(), kStartCash);
}

TEST_F(SaveReplacedWhilePlaying, TheCodeFileInTheDataFolderImports) {
    ASSERT_TRUE(SaveToolsInGame::Export().ok);
    EarnAndSave();
    const SaveToolsInGame::Result r = SaveToolsInGame::ImportFromFile();
    ASSERT_TRUE(r.ok) << r.text;
    ASSERT_TRUE(RestartedToFactory());
    EXPECT_EQ(GameDataUtils::_currentMoney.ToString(), kStartCash);
}
