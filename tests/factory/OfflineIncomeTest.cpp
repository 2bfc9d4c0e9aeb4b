/*
 * Checks what the game does with the time between a stored stamp and the player's return: the
 * income paid, the buffs and cooldown shortened, and the stamp renewed. The fixture boots a game
 * under a pinned clock and replaces the player's kinds and buffs with small known values. AwayFor
 * writes a stamp in the past and ends the pause, which makes the controller work out the gap.
 * Other tests call OfflineIncome directly to see the amount. Money is counted in thousandths, so
 * 16000 means 16 cash.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/Clock.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "harness/GameHarness.h"
#include "store/Prefs.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

class OfflineIncome : public ::testing::Test {
  protected:
    // The clock is pinned before Boot, so the time stands still for the start and the test alike.
    // A stamp computed in a test then equals the one the controller writes. The controller appears
    // some frames into the start, hence the wait before gc is taken.
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        Clock::Pin(std::chrono::system_clock::time_point(1'800'000'000s));
        game->Boot();
        ASSERT_TRUE(game->RunUntil([] { return GameController::_instance != nullptr; }, 400));
        gc = GameController::_instance;
        // A returning player: the tutorial is behind them.
        GameDataUtils::IsinGuidance = false;
        // Two kinds owned, worth 3 and 5 cash: 8 x 2 = 16 cash a second.
        GameDataUtils::_ballOptionData.clear();
        // The kind worth 9000 is not owned and must not count. With it the base income would be
        // 17000 x 3 = 51000 instead of 8000 x 2 = 16000.
        for (int worth : {3000, 5000, 9000}) {
            OptionData row;
            row._mlebelPrice = BigInteger(worth);
            row.IsUpgrades = worth != 9000;
            GameDataUtils::_ballOptionData.push_back(row);
        }
        GameDataUtils::_AllBuffsList[0].duration = 100;
        // The permanent buff with multiplier 4 is present in each test. If it leaked into offline
        // income, the base would show as 64000.
        GameDataUtils::_AllBuffsList[1] = BaseBuff{0, "CashX4", 4, true, 0};
        GameDataUtils::FastCashCD = 50;
    }
    // The window comes back from being minimised, `seconds` after the stamp.
    void AwayFor(std::int64_t seconds) {
        // A negative number of seconds puts the stamp in the future.
        Prefs::SetString("GatherImdex", std::to_string(gc->NowTimeIndex() - seconds));
        game->Pause(false);
    }
    std::unique_ptr<GameHarness> game;
    GameController* gc = nullptr;
};

TEST_F(OfflineIncome, BaseIncomeIsSumOfOwnedWorthsTimesTheirNumber) {
    EXPECT_EQ(gc->caculateUnLuckType(), BigInteger(16000));
    GameDataUtils::_ballOptionData.clear();
    EXPECT_EQ(gc->caculateUnLuckType(), BigInteger(0));
}

TEST_F(OfflineIncome, NineSecondsPayNothingButRenewTheStampAndShortenBuffs) {
    AwayFor(9);
    EXPECT_EQ(GameDataUtils::timeD_value, 9);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].duration, 91);
    EXPECT_EQ(GameDataUtils::FastCashCD, 41);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[1].duration, 0);  // the permanent slot stays
    EXPECT_EQ(Prefs::GetString("GatherImdex"), std::to_string(gc->NowTimeIndex()));
    // Nine seconds would be worth 144000, but payment starts at ten. The buffs have no such
    // threshold: 100 - 9 = 91 and 50 - 9 = 41.
    EXPECT_EQ(gc->OfflineIncome(9), BigInteger(0));
}

TEST_F(OfflineIncome, TenSecondsPayTenSecondsOfBaseIncome) {
    EXPECT_EQ(gc->OfflineIncome(10), BigInteger(160000));
    AwayFor(10);
    EXPECT_EQ(GameDataUtils::timeD_value, 10);
    EXPECT_EQ(Prefs::GetString("GatherImdex"), std::to_string(gc->NowTimeIndex()));
}

TEST_F(OfflineIncome, ThreeDaysAreCappedAtOneDayButShortenBuffsFully) {
    std::int64_t threeDays = 3 * 86400;
    // Paid for 86400 seconds, although 259200 have passed.
    EXPECT_EQ(gc->OfflineIncome(threeDays), BigInteger(16000) * BigInteger(86400));
    AwayFor(threeDays);
    // The full 259200 seconds are taken off and the result is not held at zero: it is -259100.
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].duration, 100 - threeDays);
}

TEST_F(OfflineIncome, StampInTheFutureChangesNothingButIsRenewed) {
    AwayFor(-500);
    // The negative gap is recorded but not applied; subtracting it would lengthen the buff from
    // 100 to 600.
    EXPECT_EQ(GameDataUtils::timeD_value, -500);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].duration, 100);
    EXPECT_EQ(GameDataUtils::FastCashCD, 50);
    EXPECT_EQ(Prefs::GetString("GatherImdex"), std::to_string(gc->NowTimeIndex()));
}

TEST_F(OfflineIncome, OnlyTheDashboardSlotMultipliesAndZeroIsReported) {
    // The multiplier field counts, not the name: "CashX2" carries 3 here, so 100 seconds pay 16000
    // x 100 x 3 = 4800000.
    GameDataUtils::_AllBuffsList[2] = BaseBuff{600, "CashX2", 3, false, 1};
    EXPECT_EQ(gc->OfflineIncome(100), BigInteger(16000) * BigInteger(100) * BigInteger(3));
    // A multiplier of zero counts as one, so the player still gets the base income.
    GameDataUtils::_AllBuffsList[2].Multi = 0;
    EXPECT_EQ(gc->OfflineIncome(100), BigInteger(16000) * BigInteger(100));
    // With no time left the slot is ignored, whatever its multiplier.
    GameDataUtils::_AllBuffsList[2].duration = 0;
    GameDataUtils::_AllBuffsList[2].Multi = 7;
    EXPECT_EQ(gc->OfflineIncome(100), BigInteger(16000) * BigInteger(100));
}

TEST_F(OfflineIncome, NoStampOrAnUnreadableOneIsHandled) {
    // Without a stamp there is no gap to measure, and the return does not create one.
    Prefs::DeleteKey("GatherImdex");
    game->Pause(false);
    EXPECT_FALSE(Prefs::HasKey("GatherImdex"));
    EXPECT_EQ(GameDataUtils::timeD_value, 0);
    Prefs::SetString("GatherImdex", "not a time");
    game->Pause(false);
    // The unreadable value is kept aside and a new stamp starts.
    bool kept = false;
    // The end of the key varies, so it is looked up by its beginning.
    for (auto& k : Prefs::Keys())
        if (k.rfind("GatherImdex.unreadable-", 0) == 0) kept = Prefs::GetString(k) == "not a time";
    EXPECT_TRUE(kept);
    EXPECT_EQ(Prefs::GetString("GatherImdex"), std::to_string(gc->NowTimeIndex()));
}

TEST_F(OfflineIncome, DuringTheTutorialBuffsShortenButTheStampStays) {
    GameDataUtils::IsinGuidance = true;
    std::string stamp = std::to_string(gc->NowTimeIndex() - 30);
    Prefs::SetString("GatherImdex", stamp);
    game->Pause(false);
    // The 30 seconds come off the buff, but the old stamp remains, unlike on a return after the
    // tutorial.
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].duration, 70);
    EXPECT_EQ(Prefs::GetString("GatherImdex"), stamp);
}

TEST_F(OfflineIncome, ExperienceStopsAtTheLevelMaximum) {
    GameDataUtils::_currentExp = BigInteger(900);
    GameDataUtils::_currentLevelMaxExp = BigInteger(1000);
    gc->AddCurrentExpUnit(BigInteger(50));
    EXPECT_EQ(GameDataUtils::_currentExp, BigInteger(950));
    // 950 + 500 would be 1450; the surplus above 1000 is dropped.
    gc->AddCurrentExpUnit(BigInteger(500));
    EXPECT_EQ(GameDataUtils::_currentExp, BigInteger(1000));
}

// Another window in front for ten minutes of play is not ten minutes away.
TEST_F(OfflineIncome, AFocusChangeIsNotTimeAway) {
    // The stamp is ten minutes old, so a focus change handled like a return would show up in the
    // gap, the timers and the pending income.
    const std::string stamp = std::to_string(gc->NowTimeIndex() - 600);
    Prefs::SetString("GatherImdex", stamp);
    game->Focus(false);
    game->Focus(true);
    game->Frames(2);
    EXPECT_EQ(GameDataUtils::timeD_value, 0);
    // The timers only run down with the play itself.
    EXPECT_GE(GameDataUtils::_AllBuffsList[0].duration, 99);
    EXPECT_GE(GameDataUtils::FastCashCD, 49);
    EXPECT_FALSE(GameDataUtils::isInOfflinePanel);
    EXPECT_TRUE(gc->pendingOfflineIncome().IsZero());
    EXPECT_EQ(Prefs::GetString("GatherImdex"), stamp);
}

TEST_F(OfflineIncome, PauseWritesTheStamp) {
    // With the key gone, the stamp found afterwards can only come from the pause itself.
    Prefs::DeleteKey("GatherImdex");
    game->Pause(true);
    EXPECT_EQ(Prefs::GetString("GatherImdex"), std::to_string(gc->NowTimeIndex()));
}

}  // namespace
