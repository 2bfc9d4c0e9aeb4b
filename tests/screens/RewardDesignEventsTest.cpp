// Every design event the luck panel, the special-event panel, the main screen's special-event
// offer and the special project can send is a key of the shipped statistics table: a key that
// is missing is dropped with an error, and the analytics never hear of the choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataTestSupport.h"

namespace {

std::vector<std::string> KeysTheRewardOffersSend() {
    std::vector<std::string> keys;
    // The luck panel and the special project: n = 2 "4Multi", 3 "FreeMoney", 4 "8Multi".
    for (int n : {2, 3, 4})
        for (const char* what :
             {"_Appear", "_WindowsAppear", "_Click", "_Ads", "_Close", "_x8Click"})
            keys.push_back("RandomEvent" + std::to_string(n) + what);
    for (const char* k : {"RandomBuff_FreeMoneyX1_Click", "RandomBuff_FreeMoneyX5_Click",
                          "RandomBuff_FreeMoneyX5ADS_Click"})
        keys.push_back(k);
    // The special events: n = 3 Firepower, 4 RareMetals, 5 Bomb; the offer, then the panel.
    for (int n : {3, 4, 5})
        for (const char* what : {"_Appear", "_NotNewPlayer_Appear", "_Click", "_notNewPlayer_Click",
                                 "_win_Appear", "_win_Click", "_Ads", "_win_Close"})
            keys.push_back("RandomBuff" + std::to_string(n) + what);
    // The dashboard gauge on the main screen.
    keys.push_back("IncomePower_iconClick");
    return keys;
}

class RewardDesignEvents : public DataTest {};

TEST_F(RewardDesignEvents, EveryKeyIsInTheStatisticsTable) {
    ASSERT_TRUE(Load().ok);
    const auto& table = GameDataUtils::statisticsDatas;
    for (const std::string& key : KeysTheRewardOffersSend()) {
        auto row = table.find(key);
        ASSERT_NE(row, table.end()) << key;
        EXPECT_FALSE(row->second.KeyValue.empty()) << key;
    }
}

}  // namespace
