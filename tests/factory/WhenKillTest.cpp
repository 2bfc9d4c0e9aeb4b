/*
 * Checks the usage events sent when the game is paused: how the raw counters are grouped into
 * buckets, and that a pause sends one event for each counter and then clears it. The first test
 * calls GameController's bucket functions directly; the second boots the game, sets MapRoot's
 * counters and reads the events from a sink that records them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "host/Analytics.h"
#include "services/SDKSupervisorDemo.h"

namespace {

// Keeps the ids in the order they were sent, so that one comparison checks content, number and
// order.
struct Capture : platform::AnalyticsSink {
    std::vector<std::string> ids;
    void DesignEvent(const std::string& id) override { ids.push_back(id); }
};

// The rows sit on both sides of each step, such as 5 and 6 or 30 and 31. Boosts and vehicles share
// one table, while upgrades have an earlier step: 3 falls in "1" for boosts but in "2" for
// upgrades. A negative count is taken as 0.
TEST(WhenKill, BucketsFollowTheirTables) {
    struct Case {
        int n;
        const char* boost;
        const char* upgrades;
    };
    for (Case c : {Case{-3, "0", "0"},
                   {0, "0", "0"},
                   {1, "1", "1"},
                   {2, "1", "1"},
                   {3, "1", "2"},
                   {5, "1", "2"},
                   {6, "2", "3"},
                   {10, "2", "3"},
                   {11, "3", "4"},
                   {30, "3", "4"},
                   {31, "4", "5"},
                   {60, "4", "5"},
                   {61, "5", "5"}}) {
        EXPECT_EQ(GameController::BoostBucket(c.n), c.boost) << c.n;
        EXPECT_EQ(GameController::VehicleBucket(c.n), c.boost) << c.n;
        EXPECT_EQ(GameController::UpgradesBucket(c.n), c.upgrades) << c.n;
    }
}

TEST(WhenKill, PauseSendsTheThreeEventsAndClearsTheCounters) {
    GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.RunUntil([] { return GameController::_instance != nullptr; }, 400));
    auto capture = std::make_shared<Capture>();
    platform::Analytics::SetSink(capture);
    // The SDK flag and a statistics row for each key are set up by hand before the pause.
    SDKSupervisorDemo::isInitSDK = true;
    for (const char* key :
         {"WhenKill_Boost_Num", "WhenKill_VehicleLvUp_Num", "WhenKill_UpgradesLvUp_Num"})
        GameDataUtils::statisticsDatas[key] = StatisticsData{key, key, ""};
    MapRoot* map = MapRoot::_instance;
    ASSERT_NE(map, nullptr);
    GameDataUtils::IsinGuidance = false;
    map->Boost_Num = 5;
    map->VehicleLvUp_Num = 61;
    map->UpgradesLvUp_Num = 2;
    game.Pause(true);
    // An id is the key, a colon and the bucket, not the count: 5 boosts give 1, 61 vehicle levels
    // give 5 and 2 upgrades give 1.
    EXPECT_EQ(capture->ids,
              (std::vector<std::string>{"WhenKill_Boost_Num:1", "WhenKill_VehicleLvUp_Num:5",
                                        "WhenKill_UpgradesLvUp_Num:1"}));
    EXPECT_EQ(map->Boost_Num + map->VehicleLvUp_Num + map->UpgradesLvUp_Num, 0);
    // Not while the tutorial runs.
    capture->ids.clear();
    GameDataUtils::IsinGuidance = true;
    game.Pause(true);
    EXPECT_TRUE(capture->ids.empty());
    // Takes the recorder out again, so that later tests do not send into it.
    platform::Analytics::SetSink(nullptr);
}

}  // namespace
