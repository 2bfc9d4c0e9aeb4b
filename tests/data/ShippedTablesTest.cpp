// The tables as shipped: the rules the game's code relies on, and a balance that gives a
// quick first hour and a long tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "data/DataTestSupport.h"

using platform::BigInteger;
using G = GameDataUtils;

namespace {

// Loads the shipped tables into an empty store before each test, so the derived rows have their
// first-run values at level 0.
class ShippedTables : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test indexes into
        // tables that did not load.
        ASSERT_TRUE(Load().ok);
    }
};

// The table values are already in thousandths, so this asks for a whole number: 1100 stands for
// 1.1 and passes, 1099.9999 does not.
bool WholeThousandths(float v) {
    return v == std::floor(v);
}

}  // namespace

TEST_F(ShippedTables, VehicleKindsGetDearerAndWorthMore) {
    // Fatal, since the loop below uses the same index in two lists.
    ASSERT_EQ(G::_worldBallDatas.size(), 15u);
    // The tutorial buys the first kind from the 200 starting cash (strictly more is needed).
    EXPECT_LT(G::_currentBallDatas[0].CostBase, BigInteger(200000));
    for (std::size_t k = 0; k < G::_worldBallDatas.size(); ++k) {
        const WorldBallData& w = G::_worldBallDatas[k];
        // Names the kind in each failure message; index 0 is reported as Car1.
        SCOPED_TRACE("Car" + std::to_string(k + 1));
        // Values are cut to whole thousandths when used: a value just below one is a typo.
        EXPECT_TRUE(WholeThousandths(w.CostBase) && WholeThousandths(w.WorthBase));
        EXPECT_TRUE(WholeThousandths(w.CostFactor) && WholeThousandths(w.WorthFactor));
        // Both are factors per level in thousandths. With a cost factor of 1150 and a worth factor
        // of 1100, a level would cost 15% more than the last but earn only 10% more.
        EXPECT_GT(w.CostFactor, w.WorthFactor);  // each upgrade pays back more slowly
        // 1000 is a factor of exactly 1, at which an upgrade would change nothing.
        EXPECT_GT(w.WorthFactor, 1000);
        EXPECT_GT(G::_currentBallDatas[k].WorthBase, BigInteger(0));
        // The first kind has no predecessor, and k - 1 would wrap around because the index is
        // unsigned.
        if (k == 0) continue;
        // Compares the BigInteger values the game works with, after their conversion from the
        // table.
        EXPECT_GT(G::_currentBallDatas[k].CostBase, G::_currentBallDatas[k - 1].CostBase);
        EXPECT_GT(G::_currentBallDatas[k].WorthBase, G::_currentBallDatas[k - 1].WorthBase);
    }
}

TEST_F(ShippedTables, PartsAreInTheRowsTheGameReadsByPosition) {
    // Fatal, because the rows are read by index from here on, up to row 9.
    ASSERT_GE(G::_worldPartsDatas.size(), 10u);
    const auto& p = G::_worldPartsDatas;
    // Code reads these rows by number, so moving a row in the table would silently give one part's
    // values to another.
    EXPECT_EQ(p[0].Name, "OutputEfficiency");
    EXPECT_EQ(p[1].Name, "PressSpeed");
    EXPECT_EQ(p[3].Name, "CrusherSpeed");
    EXPECT_EQ(p[7].Name, "Gravity");  // the part whose level strengthens the bomb's blast
    std::set<std::string> visible;
    for (int i = 0; i < 8; ++i) {
        // Collects the names regardless of order. A name used twice would leave fewer than eight
        // in the set and fail the comparison below.
        visible.insert(p[i].Name);
        EXPECT_GT(p[i].LvMax, 0) << p[i].Name;
        EXPECT_GT(p[i].CostBase, 0) << p[i].Name;
        EXPECT_TRUE(WholeThousandths(p[i].CostBase) && WholeThousandths(p[i].CostFactor));
        // Costs have to rise with every level, and 1000 would keep them level.
        EXPECT_GT(p[i].CostFactor, 1000) << p[i].Name;
    }
    EXPECT_EQ(visible, (std::set<std::string>{"Gravity", "PressSize", "TeethSize", "PressSpeed",
                                              "OutputEfficiency", "TeethNumber", "CrusherSize",
                                              "CrusherSpeed"}));
    EXPECT_EQ(G::_PartsOptionData.size(), 8u);
    // The two data rows come after the visible parts and must not share a name with one of them.
    for (int i = 8; i < 10; ++i)
        EXPECT_FALSE(visible.count(p[i].Name)) << p[i].Name;
}

TEST_F(ShippedTables, PartValuesFitTheMachineAndTheLine) {
    const auto& p = G::_worldPartsDatas;
    // A part's value grows by the same step each level: the minimum plus the step times the level.
    // Row 0 is checked by its limits instead.
    auto at = [&](int row, int level) { return p[row].DataMin + p[row].Inter * float(level); };
    // The first spawn interval is the store's 4 s, and efficiency approaches its limit.
    EXPECT_FLOAT_EQ(p[0].DataMin, G::LoopCreateBallTime);
    EXPECT_GT(p[0].DataMax, 0.0f);
    // For the spawn interval the limit lies below the start, since a better part means a shorter
    // wait.
    EXPECT_LT(p[0].DataMax, p[0].DataMin);
    // The speed-up drives a slow press at 6.5 and from level 5 on at (1 + limit) times its
    // speed: no step down at level 5.
    const float limit = G::_accelerate._PressLimitMultiple;
    // If the limit were 1, for example, the press would need a speed of at least 3.25 at level 5,
    // because 3.25 times 2 is 6.5.
    EXPECT_GE(at(1, 5) * (1 + limit), 6.5f);
    // The speed-up stops setting the crusher's speed above level 17: by then it is as fast.
    EXPECT_LT(at(3, 17), 0.1f);
    // Together with the check above this fixes the crossing between levels 17 and 18. A new
    // minimum or step in row 3 must keep it there, or the level in the game's code must move
    // along.
    EXPECT_GE(at(3, 18), 0.1f);
    // Marked pieces split at the division height, which crusher-size levels and the speed-up
    // (0.3) raise: it stays below where vehicles split (2.8) and above where pieces pay.
    const float division = G::teenthClipPosData._mPartData;
    // The worst case: row 8 supplies the step, but the levels are those of row 4, crusher size,
    // here at its maximum, with the speed-up's 0.3 on top.
    const float highest = division + p[8].Inter * float(p[4].LvMax) + 0.3f;
    // Even the lowest division height has to lie above -0.74.
    EXPECT_GT(division, -2.74f + 2);
    // The margin of 1 puts the ceiling at 1.8, well under the height where vehicles split.
    EXPECT_LT(highest, 2.8f - 1);
    // Large pieces grow with gravity but stay narrower than the line (x from -3 to 3).
    const float radius = G::NormalBallColliderData._mPartData;
    EXPECT_GT(radius, 0.0f);
    // The same pairing as for the division height: row 9 gives the step and the maximum level of
    // gravity, row 7, gives the number of steps.
    EXPECT_LT(radius + p[9].Inter * float(p[7].LvMax), 1.0f);
    // Teeth numbers are whole.
    EXPECT_EQ(p[5].DataMin, std::floor(p[5].DataMin));
    EXPECT_EQ(p[5].Inter, std::floor(p[5].Inter));
}

TEST_F(ShippedTables, ListsHaveTheRowsTheirScreensExpect) {
    // A vector and not a set, because place and number of the rows matter here.
    std::vector<std::string> boost;
    for (const OptionData& o : G::_BoostOptionData)
        boost.push_back(o._mStrID);
    // In the order of the boost list's icons.
    EXPECT_EQ(boost,
              (std::vector<std::string>{"FastCash2H", "FreeGem", "FastCash24H", "FastCash3D",
                                        "FastCash7D", "CashX2", "CashX4", "CashX8", "CashX16"}));
    // Prices in diamonds. The three boosts missing from this map, FastCash2H, FreeGem and CashX2,
    // are paid for by watching an ad.
    const std::map<std::string, std::string> diamondPrices = {
        {"FastCash24H", "50"}, {"FastCash3D", "125"}, {"FastCash7D", "200"},
        {"CashX4", "450"},     {"CashX8", "825"},     {"CashX16", "1450"}};
    for (const OptionData& o : G::_BoostOptionData) {
        auto price = diamondPrices.find(o._mStrID);
        // The price is compared as the button's text, so the table has to hold it exactly as it is
        // shown.
        EXPECT_EQ(o._mButtonText, price == diamondPrices.end() ? "ADS" : price->second)
            << o._mStrID;
    }
    // Fatal, since the next line reads the first row.
    ASSERT_FALSE(G::_ShopOptionData.empty());
    EXPECT_EQ(G::_ShopOptionData[0]._mStrID, "FreeGem");
    // The settings list's first two rows take their icons by place; later ones by ID.
    std::vector<std::string> settings;
    for (const OptionData& o : G::_SettingsOptionData)
        settings.push_back(o._mStrID);
    // Protects the two reads by index that follow.
    ASSERT_GE(settings.size(), 4u);
    EXPECT_EQ(settings[0], "Recovery");
    EXPECT_EQ(settings[1], "Privacy");
    // These rows may stand anywhere in the list; only their presence is checked.
    for (const char* id : {"Notation", "Hotkeys", "Statistics", "SaveCode"})
        EXPECT_NE(std::find(settings.begin(), settings.end(), id), settings.end()) << id;
    // The dashboard button promises 30, 60, 90, 120 and 120 more minutes.
    ASSERT_GE(G::_dashboardData.size(), 5u);
    // The table holds seconds, so the first step's 30 minutes must appear there as 1800. The last
    // step repeats the 120 of the one before.
    const int minutes[] = {30, 60, 90, 120, 120};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(G::_dashboardData[s].Duration, minutes[s] * 60) << s;
        // Each step has to at least double the income.
        EXPECT_GE(static_cast<int>(G::_dashboardData[s].Multiple), 2) << s;
    }
    // One for each of the numbered truck events, Truck1 to Truck5, that the last test builds.
    EXPECT_EQ(G::_truckAwardData.truckItems.size(), 5u);
    EXPECT_GT(G::_accelerate._MaxClick, 0);
    for (const char* kind :
         {"Curshed", "TapAndBreak", "GatherIncome", "LifeTimeCash", "TimeInApp", "BoostTime"}) {
        EXPECT_TRUE(db().AchievementsUnitStr.count(kind)) << kind;
        const auto& ladder = G::_worldAchievementsDatas[kind];
        // The loop below starts at 1 and compares with the entry before, so a shorter ladder would
        // pass it without a single comparison.
        ASSERT_GE(ladder.TargetNum.size(), 2u) << kind;
        // Each target must be above the last, or reaching one would complete the next at once.
        // They are compared as numbers, because as text "900" would sort after "1000".
        for (std::size_t i = 1; i < ladder.TargetNum.size(); ++i)
            EXPECT_GT(*BigInteger::Parse(ladder.TargetNum[i]),
                      *BigInteger::Parse(ladder.TargetNum[i - 1]))
                << kind << " " << i;
    }
    for (const char* kind : {"4Multi", "8Multi", "FreeMoney"}) {
        // Set as soon as one entry of that name has a weight of at least 1; a kind that is listed
        // with less would not count.
        bool weighted = false;
        for (auto& [name, w] : G::_randomContent.AllWeight)
            weighted |= name == kind && w >= 1;
        EXPECT_TRUE(weighted) << kind;
    }
}

TEST_F(ShippedTables, UnitsReachTheLargestAmount) {
    const auto& units = G::companyUnitLst;
    // Amounts below the first unit are shown without a suffix.
    EXPECT_EQ(units[0], "");
    // The set drops repeats, so equal sizes mean that no two units look the same to the player.
    EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size());
    // All 2240 bits set, a number of 675 digits, which the list of units has to be long enough to
    // shorten.
    const BigInteger largest = BigInteger(2).pow(2240) - BigInteger(1);
    LogCapture log;
    const std::string text = G::getUnitOnePointString(largest, 1);
    // The logged wording is "out range", so the search has to use that spelling.
    EXPECT_EQ(log.text().find("out range"), std::string::npos) << text;
    // A unit list that ended too early would leave many digits in front of the suffix.
    EXPECT_LT(text.size(), 10u) << text;
    // 1500000 thousandths are 1500, which is 1.5 thousand.
    EXPECT_EQ(G::getUnitOnePointString(BigInteger(1500000), 1), "1.5K");
    // 1500000000000000000 thousandths are 1.5 times ten to the fifteenth, the point where the
    // suffixes are pairs of letters.
    EXPECT_EQ(G::getUnitOnePointString(*BigInteger::Parse("1500000000000000000"), 1), "1.5aa");
}

TEST_F(ShippedTables, EveryDesignEventTheGameSendsIsInTheTable) {
    // The keys are matched letter for letter, uneven spellings included: FashCash2h stands beside
    // FastCash_24h. Tidying one here or in the table alone would break the match.
    std::vector<std::string> keys = {"WhenKill_Boost_Num",
                                     "WhenKill_VehicleLvUp_Num",
                                     "WhenKill_UpgradesLvUp_Num",
                                     "MachineFreeUp_Appear",
                                     "MachineFreeUp_Click",
                                     "MachineFreeUp_Ads",
                                     "Guide_Vehicle",
                                     "Guide_Unlock",
                                     "Guide_HitTheCar",
                                     "Guide_Gather1",
                                     "Guide_Gather2",
                                     "IncomePower_iconClick",
                                     "IncomePower_Appear",
                                     "IncomePower_Close",
                                     "Gather_Appear",
                                     "Gather_x1Click",
                                     "Gather_notNewPlayer_x1Click",
                                     "Gather_x2Click",
                                     "Gather_x2Click_Ads",
                                     "OffLine_Appear",
                                     "OffLine_x1Click",
                                     "OffLine_notNewPlayer_x1Click",
                                     "OffLine_x5Click",
                                     "OffLine_x5Click_Ads",
                                     "FashCash2h_Click",
                                     "FashCash2h_Ads",
                                     "FastCash_24h_Click",
                                     "FastCash_24h_Success",
                                     "FastCash_3day_Click",
                                     "FastCash_3day_Success",
                                     "FastCash_7day_Click",
                                     "FastCash_7day_Success",
                                     "x2Cash_Click",
                                     "x2Cash_Ads",
                                     "x4Cash_Click",
                                     "x4Cash_Success",
                                     "x8Cash_Click",
                                     "x8Cash_Success",
                                     "x16Cash_Click",
                                     "x16Cash_Success",
                                     "x32Cash_Click",
                                     "x32Cash_Success",
                                     "Shop_FreeGem_Click",
                                     "Shop_FreeGem_Ads",
                                     "RandomBuff_FreeMoneyX1_Click",
                                     "RandomBuff_FreeMoneyX5_Click",
                                     "RandomBuff_FreeMoneyX5ADS_Click",
                                     "Truck_iconClick",
                                     "Truck_Appear",
                                     "TruckGather_Click",
                                     "Truck_Close",
                                     "Achieve_Appear",
                                     "Achieve_Click_Close",
                                     "Judge_Appear",
                                     "Judge_Click"};
    // Keys built from a number: dashboard steps, lucky events (2 4x, 3 free money, 4 8x),
    // special events (3 to 5), truck loads and achievements.
    for (int s = 1; s <= 5; ++s) {
        // The first pass adds IncomePower_x1Click, IncomePower_x1Ads, Truck1_Click and Truck1_Ads.
        keys.push_back("IncomePower_x" + std::to_string(s) + "Click");
        keys.push_back("IncomePower_x" + std::to_string(s) + "Ads");
        keys.push_back("Truck" + std::to_string(s) + "_Click");
        keys.push_back("Truck" + std::to_string(s) + "_Ads");
    }
    // Three numbers with three endings each give nine keys, RandomEvent2_Appear to
    // RandomEvent4_Close.
    for (int n = 2; n <= 4; ++n)
        for (const char* s : {"_Appear", "_WindowsAppear", "_Close"})
            keys.push_back("RandomEvent" + std::to_string(n) + s);
    // Only the two multiplier events have these endings; free money, number 3, has a click key of
    // its own, added below.
    for (int n : {2, 4})
        for (const char* s : {"_Click", "_Ads"})
            keys.push_back("RandomEvent" + std::to_string(n) + s);
    keys.push_back("RandomEvent3_x8Click");
    // Eight endings for each of three numbers, 24 keys in all. The spelling changes between
    // NotNewPlayer_Appear and notNewPlayer_Click, and the table has to follow it.
    for (int n = 3; n <= 5; ++n)
        for (const char* s : {"_Appear", "_NotNewPlayer_Appear", "_Click", "_notNewPlayer_Click",
                              "_win_Appear", "_win_Click", "_Ads", "_win_Close"})
            keys.push_back("RandomBuff" + std::to_string(n) + s);
    // One number for each of the six achievement kinds.
    for (int n = 1; n <= 6; ++n)
        for (const char* s : {"_x1Click", "_x2Click", "_x2Click_Ads"})
            keys.push_back("Achieve" + std::to_string(n) + s);
    for (const std::string& key : keys) {
        // find leaves the table as it is, while the index operator of a map would add the missing
        // key and hide the gap.
        auto it = G::statisticsDatas.find(key);
        // Fatal, because the next line reads through the iterator, which must not be the end.
        ASSERT_NE(it, G::statisticsDatas.end()) << key;
        EXPECT_FALSE(it->second.KeyValue.empty()) << key;
    }
}
