// The progress reaches the disk while the player plays: a purchase within a second, everything
// else within ten, one save at a time, and offline income nobody took survives a kill. Each
// test plays in a real settings file and looks at it through a second connection, as the
// next start would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "core/Clock.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "factory/ProgressAutoSave.h"
#include "harness/GameHarness.h"
#include "platform/store/StoreTestSupport.h"
#include "screens/UIGather.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

using platform::BigInteger;
using platform::Prefs;
using namespace std::chrono_literals;

namespace {

constexpr int kSecond = 60;

class SavingWhilePlaying : public ::testing::Test {
  protected:
    void SetUp() override {
        file = folder.path() / "scrapline.db";
        // A player past the tutorial who owns the first kind, written as a real save.
        GameHarness::SaveReturningPlayer({0}, "5" + std::string(12, '0'));
        std::map<std::string, std::string> saved;
        for (const std::string& key : Prefs::Keys())
            if (!Prefs::GetString(key).empty()) saved[key] = Prefs::GetString(key);
        platform::SettingsStore& disk = Prefs::Open(file);
        for (const auto& [key, value] : saved)
            disk.SetString(key, value);
        ASSERT_TRUE(disk.Save());
    }
    void TearDown() override {
        game.reset();
        Prefs::Close();
    }

    // Boots the game on the file as it is on disk.
    void Start() {
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        platform::Clock::Pin(std::chrono::system_clock::time_point(1'800'000'000s));
        ASSERT_TRUE(game->BootToFactory());
        ASSERT_FALSE(GameDataUtils::IsinGuidance);
        saver = ProgressAutoSave::_instance;
        ASSERT_NE(saver, nullptr);
    }
    // Starts `seconds` after the last save's stamp; the offline income it offers.
    BigInteger StartAwayFor(std::int64_t seconds) {
        platform::SettingsStore& disk = *Prefs::store();
        disk.SetString("GatherImdex", std::to_string(1'800'000'000 - seconds));
        EXPECT_TRUE(disk.Save());
        Start();
        if (!GameController::_instance) return BigInteger(0);
        game->Frames(30);
        return GameController::_instance->pendingOfflineIncome();
    }
    // The process dies: nothing more is written, and what was not committed is gone.
    void Kill() {
        game.reset();
        Prefs::Open(file);
    }
    // What the next start would read.
    std::string OnDisk(const std::string& key) const {
        platform::SettingsStore peek(file);
        return peek.GetString(key);
    }
    nlohmann::json OnDiskJson(const std::string& key) const {
        return nlohmann::json::parse(OnDisk(key));
    }

    store_test::TempFolder folder;
    std::filesystem::path file;
    std::unique_ptr<GameHarness> game;
    ProgressAutoSave* saver = nullptr;
};

// A purchase is on disk at the end of its frame, or a second after the last save; purchases
// close together share one save.
TEST_F(SavingWhilePlaying, APurchaseReachesTheDiskWithinASecond) {
    Start();
    game->Frames(3 * kSecond);
    const int before = saver->savesMade();
    auto owned = [&](int kind) {
        return OnDiskJson("LevelData").at(kind).at("isUpgrades").get<bool>();
    };
    MapRoot::_instance->BuyOrUpgrateItemBall(1, false);
    game->Frames(1);
    EXPECT_EQ(saver->savesMade(), before + 1);
    EXPECT_TRUE(owned(1));

    game->Frames(11);
    MapRoot::_instance->BuyOrUpgrateItemBall(2, false);
    game->Frames(12);
    MapRoot::_instance->BuyOrUpgrateItemBall(3, false);
    game->Frames(20);
    EXPECT_EQ(saver->savesMade(), before + 1) << "at most one save a second";
    EXPECT_FALSE(owned(2));
    game->Frames(17);
    EXPECT_EQ(saver->savesMade(), before + 2) << "both in one save";
    EXPECT_TRUE(owned(2));
    EXPECT_TRUE(owned(3));
    EXPECT_EQ(OnDiskJson("UserData").at("_currentMoney").get<std::string>(),
              GameDataUtils::_currentMoney.ToString());
}

// Without any purchase, the progress (the waiting income among it) is saved every ten
// seconds, with the offline stamp in the same save.
TEST_F(SavingWhilePlaying, EverythingElseIsNeverMoreThanTenSecondsOld) {
    Start();
    const int before = saver->savesMade();
    game->Frames(31 * kSecond);
    EXPECT_EQ(saver->savesMade(), before + 3);
    EXPECT_EQ(saver->savesFailed(), 0);
    EXPECT_EQ(OnDisk("GatherImdex"), std::to_string(GameController::_instance->NowTimeIndex()));
    const BigInteger waiting =
        *BigInteger::Parse(OnDiskJson("UserData").at("_collectMoney").get<std::string>());
    EXPECT_GT(waiting, BigInteger(0)) << "the line earned and it was saved";
    EXPECT_LE(waiting, GameDataUtils::_collectMoney);
}

// Nothing of a tutorial in progress is kept, as before.
TEST_F(SavingWhilePlaying, NotDuringTheTutorial) {
    Start();
    GameDataUtils::IsinGuidance = true;
    const std::string levels = OnDisk("LevelData");
    MapRoot::_instance->BuyOrUpgrateItemBall(1, false);
    game->Frames(12 * kSecond);
    EXPECT_EQ(OnDisk("LevelData"), levels);
    // Its end is saved at once.
    GameDataUtils::IsinGuidance = false;
    game->Frames(kSecond + 2);
    EXPECT_NE(OnDisk("LevelData"), levels);
}

// The game is killed while the offline panel shows: the next start offers the same amount,
// and it is gone from the store once taken.
TEST_F(SavingWhilePlaying, UnclaimedOfflineIncomeSurvivesAKill) {
    const BigInteger offered = StartAwayFor(3600);
    ASSERT_GT(offered, BigInteger(0));
    game->Frames(2 * kSecond);
    EXPECT_EQ(OnDisk(GameController::kOfflinePendingKey), offered.ToString());
    Kill();

    Start();
    game->Frames(30);
    platform::GameObject* go = platform::GameObject::FindInScenes("UI_Canvas/UI/UIGather");
    UIGather* panel = go ? go->GetComponent<UIGather>() : nullptr;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(panel->_money, offered);
    const BigInteger cash = GameDataUtils::_currentMoney;
    panel->OnGather();
    game->Frames(2 * kSecond);
    EXPECT_EQ(GameDataUtils::_currentMoney, cash + offered);
    EXPECT_EQ(OnDisk(GameController::kOfflinePendingKey), "");
}

// Quitting with the offline panel unanswered pays it plainly, in the quit's one save.
TEST_F(SavingWhilePlaying, QuittingWithOfflineIncomeUnclaimedPaysItPlainly) {
    const BigInteger offered = StartAwayFor(600);
    ASSERT_GT(offered, BigInteger(0));
    const BigInteger cash = GameDataUtils::_currentMoney;
    game->Quit();
    const auto user = OnDiskJson("UserData");
    EXPECT_EQ(user.at("_currentMoney").get<std::string>(), (cash + offered).ToString());
    EXPECT_EQ(OnDisk(GameController::kOfflinePendingKey), "");
    EXPECT_EQ(OnDisk("GatherImdex"), "1800000000");
}

}  // namespace
