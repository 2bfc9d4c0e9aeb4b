// A game saved before the vehicle table was tuned (its prices, worths and the start of every
// kind changed) loads with the tuned table and goes on. The save is a real one: eight hours of
// autoplay on the old table, six kinds owned, the parts part-way, cash saved towards the
// seventh kind (tests/data/saves/before-tuning.json).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"

using platform::BigInteger;
using G = GameDataUtils;

namespace {

nlohmann::json OlderSave() {
    std::ifstream in(std::string(SCRAPLINE_TEST_SOURCE_DIR) + "/data/saves/before-tuning.json");
    return nlohmann::json::parse(in);
}

BigInteger Amount(const nlohmann::json& text) {
    return *BigInteger::Parse(text.get<std::string>());
}

// One step of a table factor as the game takes it: in thousandths, the fraction dropped.
BigInteger Step(const BigInteger& value, float factor) {
    return G::MultiplyBigInteger(value, BigInteger(static_cast<long>(factor)));
}

class SaveFromOlderTables : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = OlderSave();
        platform::Prefs::UseMemory();
        for (const auto& [key, value] : saved_.items())
            platform::Prefs::SetString(key, value.dump());
        game_ = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game_->BootToFactory());
    }
    void TearDown() override { game_.reset(); }

    nlohmann::json saved_;
    std::unique_ptr<GameHarness> game_;
};

}  // namespace

TEST_F(SaveFromOlderTables, LoadsAsItWasSaved) {
    for (const std::string& key : platform::Prefs::Keys())
        EXPECT_EQ(key.find(".damaged"), std::string::npos) << key << " was set aside";
    EXPECT_FALSE(G::IsinGuidance);
    EXPECT_EQ(G::_currentMoney, Amount(saved_["UserData"]["_currentMoney"]));
    const auto& rows = saved_["LevelData"];
    ASSERT_EQ(G::_ballOptionData.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("Car" + std::to_string(k + 1));
        // What the player owns keeps its worth, and what is still locked the price the save
        // holds: the tuned table only sets where a new player starts.
        EXPECT_EQ(G::_ballOptionData[k].IsUpgrades, rows[k]["isUpgrades"].get<bool>());
        EXPECT_EQ(G::_currentBallDatas[k].WorthBase, Amount(rows[k]["_mlebelPrice"]));
        EXPECT_EQ(G::_currentBallDatas[k].CostBase, Amount(rows[k]["_mlebelBtntext"]));
    }
    const auto& parts = saved_["PartsUserdData"];
    for (std::size_t i = 0; i < G::_PartsOptionData.size(); ++i)
        EXPECT_EQ(G::_PartsOptionData[i]._mPromotionLevel, parts[i]["_mPromotionLevel"].get<int>())
            << G::_PartsOptionData[i]._mStrID;
}

TEST_F(SaveFromOlderTables, GoesOnFromTheSavedPricesWithTheTablesFactors) {
    MapRoot& map = *MapRoot::_instance;
    const auto& rows = saved_["LevelData"];
    // The seventh kind, locked in the save, costs what the save says.
    const BigInteger price = Amount(rows[6]["_mlebelBtntext"]);
    const BigInteger worth = Amount(rows[6]["_mlebelPrice"]);
    G::_currentMoney = price + BigInteger(1);
    map.BuyOrUpgrateItemBall(6, false);
    EXPECT_EQ(G::_currentMoney, BigInteger(1));
    ASSERT_TRUE(G::_ballOptionData[6].IsUpgrades);
    const WorldBallData& table = G::_worldBallDatas[6];
    EXPECT_EQ(G::_currentBallDatas[6].WorthBase, Step(worth, table.WorthFactor));
    EXPECT_EQ(G::_currentBallDatas[6].CostBase, Step(price, table.CostFactor));
    // A kind owned in the save takes its next level from its saved price.
    const BigInteger first = Amount(rows[0]["_mlebelBtntext"]);
    G::_currentMoney = first * BigInteger(2);
    map.BuyOrUpgrateItemBall(0, false);
    EXPECT_EQ(G::_currentMoney, first);
    EXPECT_EQ(G::_currentBallDatas[0].CostBase, Step(first, G::_worldBallDatas[0].CostFactor));

    // The line pays for the kinds of the save, the new one among them.
    const BigInteger waiting = G::_collectMoney;
    game_->Frames(60 * 40);
    EXPECT_GT(G::_collectMoney, waiting);

    // And the save written now loads back to the same rows.
    ASSERT_TRUE(SDKSupervisorDemo::_ins->SaveProgress());
    auto level = nlohmann::json::parse(platform::Prefs::GetString("LevelData"));
    ASSERT_EQ(level.size(), G::_ballOptionData.size());
    for (std::size_t k = 0; k < level.size(); ++k) {
        EXPECT_EQ(Amount(level[k]["_mlebelPrice"]), G::_ballOptionData[k]._mlebelPrice);
        EXPECT_EQ(Amount(level[k]["_mlebelBtntext"]), G::_ballOptionData[k]._mlebelBtntext);
    }
}
