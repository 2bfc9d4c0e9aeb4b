// Every design event the boost and shop lists, the dashboard and level-up panels and the parts
// list's free upgrade can send is a key of the shipped statistics table, so none is dropped
// with an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "screens/BoostOffers.h"

namespace {

class ListDesignEvents : public DataTest {};

TEST_F(ListDesignEvents, AreKeysOfTheStatisticsTable) {
    ASSERT_TRUE(Load().ok);
    std::vector<std::string> keys;
    for (const BoostOffer& offer : BoostOffers::All()) {
        keys.emplace_back(offer.clickEvent);
        keys.emplace_back(offer.successEvent);
    }
    ASSERT_EQ(keys.size(), 20u);
    // The dashboard: its five steps' videos, asked for and watched, and the panel itself.
    for (int step = 1; step <= 5; ++step) {
        keys.push_back("IncomePower_x" + std::to_string(step) + "Click");
        keys.push_back("IncomePower_x" + std::to_string(step) + "Ads");
    }
    for (const char* key : {"IncomePower_Appear", "IncomePower_Close", "IncomePower_iconClick",
                            "MachineFreeUp_Appear", "MachineFreeUp_Click", "MachineFreeUp_Ads"})
        keys.emplace_back(key);
    const auto& table = GameDataUtils::statisticsDatas;
    for (const std::string& key : keys)
        EXPECT_TRUE(table.contains(key)) << key;
}

}  // namespace
