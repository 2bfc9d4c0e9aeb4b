// Buying in batches: a batch is single purchases one after another, so ten presses and one
// x10 press end in the same state to the last digit; MAX buys what the cash pays for, no
// more; the rows show the batch's price and level first, and the switch is remembered.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "data/PriceLadder.h"
#include "data/StateDump.h"
#include "factory/BatchBuy.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "screens/RowLabels.h"
#include "store/Prefs.h"
#include "ui/Text.h"

using platform::BigInteger;
using platform::Prefs;

namespace {

const std::string kTabs = "UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/";

const int kKinds[] = {0, 1, 2, 4};
const int kParts[] = {0, 1, 3, 5};

// A returning player owning the first three kinds, with cash for hundreds of levels.
std::map<std::string, std::string> ReturningPlayer() {
    GameHarness::SaveReturningPlayer({0, 1, 2}, "1" + std::string(40, '0'));
    std::map<std::string, std::string> keys;
    for (const std::string& k : Prefs::Keys())
        keys[k] = Prefs::GetString(k);
    return keys;
}

void Restore(const std::map<std::string, std::string>& keys) {
    Prefs::UseMemory();
    for (const auto& [k, v] : keys)
        Prefs::SetString(k, v);
}

// The state after `buy` has run on the returning player's game.
std::string StateAfter(const std::map<std::string, std::string>& save,
                       const std::function<void(MapRoot&)>& buy) {
    Restore(save);
    GameHarness game(GameHarness::Options{.keepPrefs = true});
    EXPECT_TRUE(game.BootToFactory());
    game.Frames(3);
    buy(*MapRoot::_instance);
    game.Frames(3);
    return DumpGameState().dump();
}

std::string TextAt(const std::string& path) {
    platform::GameObject* go = platform::GameObject::FindInScenes(path);
    auto* t = go ? go->GetComponent<platform::Text>() : nullptr;
    return t ? t->text() : "(no text at " + path + ")";
}

}  // namespace

TEST(BatchBuy, TenSinglePurchasesAndOneBatchOfTenEndAlike) {
    const auto save = ReturningPlayer();
    const std::string batches = StateAfter(save, [](MapRoot& map) {
        BatchBuy::Choose(BatchList::Vehicles, BatchSize::Ten);
        BatchBuy::Choose(BatchList::Parts, BatchSize::Ten);
        for (int k : kKinds)
            EXPECT_EQ(BatchBuy::BuyVehicles(map, k), 10) << "kind " << k;
        for (int k : kParts)
            EXPECT_GE(BatchBuy::BuyParts(map, k), 4) << "part " << k;
        BatchBuy::Choose(BatchList::Vehicles, BatchSize::One);
        BatchBuy::Choose(BatchList::Parts, BatchSize::One);
    });
    const std::string singles = StateAfter(save, [](MapRoot& map) {
        for (int k : kKinds)
            for (int i = 0; i < 10; ++i)
                map.BuyOrUpgrateItemBall(k, false);
        for (int k : kParts) {
            // A part stops at its last level; the row stops offering it there.
            const int left = GameDataUtils::_worldPartsDatas[k].LvMax -
                             GameDataUtils::_PartsOptionData[k]._mPromotionLevel;
            for (int i = 0; i < std::min(10, left); ++i)
                map.BuyOrUpgrateItemParts(k, false);
        }
    });
    EXPECT_EQ(batches, singles);
}

TEST(BatchBuy, MaxBuysWhatTheCashPaysForAndNoMore) {
    const auto save = ReturningPlayer();
    Restore(save);
    GameHarness game(GameHarness::Options{.keepPrefs = true});
    ASSERT_TRUE(game.BootToFactory());
    game.Frames(3);
    MapRoot& map = *MapRoot::_instance;
    BatchBuy::Choose(BatchList::Vehicles, BatchSize::Max);
    // An owned kind, and one not yet bought (its first purchase unlocks it).
    ASSERT_TRUE(GameDataUtils::_ballOptionData[5].isLock);
    for (int k : {1, 5}) {
        SCOPED_TRACE("kind " + std::to_string(k));
        const WorldBallData& w = GameDataUtils::_worldBallDatas[k];
        for (int n : {1, 7, 40}) {
            SCOPED_TRACE(n);
            const BigInteger price = GameDataUtils::_currentBallDatas[k].CostBase;
            const BigInteger total = PriceLadder(w.CostFactor).Levels(price, n).total;
            const int level = BatchBuy::VehicleLevel(k);
            // Exactly enough: one thousandth more than the n levels.
            GameDataUtils::_currentMoney = total + BigInteger(1);
            EXPECT_EQ(BatchBuy::VehicleQuote(k).levels, n);
            EXPECT_EQ(BatchBuy::BuyVehicles(map, k), n);
            EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(1));
            EXPECT_EQ(BatchBuy::VehicleLevel(k), level + n);
            // One short: the total itself pays for one level less.
            const BigInteger next = GameDataUtils::_currentBallDatas[k].CostBase;
            const BigInteger again = PriceLadder(w.CostFactor).Levels(next, n).total;
            GameDataUtils::_currentMoney = again;
            EXPECT_EQ(BatchBuy::BuyVehicles(map, k), n - 1);
            // What is left is the last level's price, and a purchase needs more than its price.
            EXPECT_EQ(GameDataUtils::_currentMoney, GameDataUtils::_currentBallDatas[k].CostBase);
        }
    }
    const int k = 1;
    // Nothing affordable: the row shows one level's price, greyed, and a press buys nothing.
    GameDataUtils::_currentMoney = BigInteger(0);
    const BatchBuy::Quote none = BatchBuy::VehicleQuote(k);
    EXPECT_EQ(none.levels, 1);
    EXPECT_FALSE(none.affordable);
    EXPECT_EQ(BatchBuy::BuyVehicles(map, k), 0);
}

TEST(BatchBuy, RowsShowTheBatchFirstAndTheSwitchIsRemembered) {
    const auto save = ReturningPlayer();
    Restore(save);
    const std::string list = kTabs + "Vehicle/";
    const std::string switchPath = list + "Button_Batch";
    const std::string row = list + "Panel_Settings/Content/ItemCell/Button_Buy/";
    {
        GameHarness game(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game.BootToFactory());
        game.Frames(3);
        ASSERT_TRUE(game.Click(list + "Button_Settings"));
        game.Frames(30);
        EXPECT_EQ(TextAt(switchPath + "/Text"), "\u00d71");
        EXPECT_EQ(TextAt(row + "Text"), PriceText(GameDataUtils::_currentBallDatas[0].CostBase));

        // Round the switch once: x10, MAX, x1, x10; each step shows its batch on the rows.
        ASSERT_TRUE(game.Click(switchPath));
        game.Frames(3);
        EXPECT_EQ(TextAt(switchPath + "/Text"), "\u00d710");
        ASSERT_TRUE(game.Click(switchPath));
        game.Frames(3);
        EXPECT_EQ(TextAt(switchPath + "/Text"), GameDataUtils::GetUnitLanguageStr("MAX"));
        EXPECT_EQ(Prefs::GetString("BatchBuyVehicles"), "MAX");
        const BatchBuy::Quote most = BatchBuy::VehicleQuote(0);
        EXPECT_GT(most.levels, 10);
        EXPECT_EQ(TextAt(row + "Text"), PriceText(most.total));
        ASSERT_TRUE(game.Click(switchPath));
        ASSERT_TRUE(game.Click(switchPath));
        game.Frames(3);
        EXPECT_EQ(TextAt(switchPath + "/Text"), "\u00d710");
        EXPECT_EQ(Prefs::GetString("BatchBuyVehicles"), "x10");
        const BatchBuy::Quote ten = BatchBuy::VehicleQuote(0);
        EXPECT_EQ(ten.levels, 10);
        EXPECT_EQ(TextAt(row + "Text"), PriceText(ten.total));
        EXPECT_EQ(TextAt(row + "Level"), BatchLevelText(ten));
        EXPECT_EQ(ten.toLevel, BatchBuy::VehicleLevel(0) + 10);

        // A press buys the batch the button showed.
        const BigInteger cash = GameDataUtils::_currentMoney;
        ASSERT_TRUE(game.Click(row.substr(0, row.size() - 1)));
        game.Frames(3);
        EXPECT_EQ(GameDataUtils::_currentMoney, cash - ten.total);
    }
    // The next start shows the same choice.
    GameHarness again(GameHarness::Options{.keepPrefs = true});
    ASSERT_TRUE(again.BootToFactory());
    again.Frames(3);
    EXPECT_EQ(TextAt(switchPath + "/Text"), "\u00d710");
}
