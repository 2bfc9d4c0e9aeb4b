// The truck's delivery in the running game: loads, the countdown's last second, time away
// while the game is minimised or not running at all, and a kill during a delivery.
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
#include "framework/CEventMonitor.h"
#include "harness/GameHarness.h"
#include "platform/store/StoreTestSupport.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

using platform::Clock;
using platform::Prefs;
using namespace std::chrono_literals;

namespace {

// Frames in one second of play; the harness counts in frames.
constexpr int kSecond = 60;
constexpr auto kStart = std::chrono::system_clock::time_point(1'800'000'000s);

// The truck has slot 4 of the buff list, the same index it has in the saved "TimeBuffs" array. Its
// mlevel counts the loads on board and its duration the seconds left.
BaseBuff& Truck() {
    return GameDataUtils::_AllBuffsList[4];
}

// Plays on a fresh harness with the clock pinned, so that time away is just what a test sets. No
// saved player is laid down here, so the tutorial flag is cleared by hand after the boot.
class TruckDelivery : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        Clock::Pin(kStart);
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(10);
        GameDataUtils::IsinGuidance = false;
        map = MapRoot::_instance;
        // Counts the truck's events, which tells a load from a tick of the countdown: two loads
        // and twenty seconds of play must give 2.
        CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
            "TheInfoOfTruck",
            CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                [this](const std::string&, CommonWorkFlow::CEventObj*) { ++truckNews; }));
    }
    std::unique_ptr<GameHarness> game;
    MapRoot* map = nullptr;
    int truckNews = 0;
};

// With 28800 seconds for a delivery, the first load leaves 28799, and ten seconds later about
// 28789 are left. The second load raises mlevel to 2 and takes one more second, to about 28788,
// instead of going back to 28799. After ten further seconds the total is left - 11; a second
// countdown running beside the first would have taken about twice as much.
TEST_F(TruckDelivery, ASecondLoadKeepsTheEightHoursAndMakesTwoLoads) {
    map->BeginTransportTruckAward();
    EXPECT_EQ(Truck().mlevel, 1);
    // The load starts the countdown, which takes its first second at once.
    EXPECT_EQ(Truck().duration, MapRoot::kTruckDeliverySeconds - 1);
    EXPECT_EQ(map->truckDuration, "7:59:59");
    game->Frames(10 * kSecond);
    const std::int64_t left = Truck().duration;
    EXPECT_NEAR(static_cast<double>(left), MapRoot::kTruckDeliverySeconds - 11, 1);
    map->BeginTransportTruckAward();
    EXPECT_EQ(Truck().mlevel, 2);
    EXPECT_EQ(Truck().duration, left - 1) << "the delivery was not started again";
    game->Frames(10 * kSecond);
    EXPECT_NEAR(static_cast<double>(Truck().duration), static_cast<double>(left - 11), 1)
        << "one countdown, a second a second";
    EXPECT_EQ(truckNews, 2);
    EXPECT_FALSE(map->isGainTruck);
}

TEST_F(TruckDelivery, TheLastSecondShowsZerosAndMarksALoadedTruckReadyWithoutStoringZero) {
    map->BeginTransportTruckAward();
    // Jumps to the last second, as playing through eight hours of frames would take far too long;
    // the two extra frames let the tick fall due.
    Truck().duration = 1;
    game->Frames(kSecond + 2);
    EXPECT_EQ(map->truckDuration, "00:00:00");
    EXPECT_TRUE(map->isGainTruck);
    EXPECT_EQ(Truck().duration, 1) << "a stored 0 would read as an idle truck";
    EXPECT_EQ(Truck().mlevel, 1);
    // The countdown has stopped for good.
    game->Frames(3 * kSecond);
    EXPECT_EQ(Truck().duration, 1);
}

TEST_F(TruckDelivery, AnEmptyTruckIsNeverReady) {
    // A default BaseBuff has no loads, and the panel's step is called directly, with no countdown
    // started. Zeros on the display alone must not mark the truck as ready; it needs a load as
    // well.
    Truck() = BaseBuff{};
    map->LoopTruckPanel();
    EXPECT_FALSE(map->isGainTruck);
    EXPECT_EQ(map->truckDuration, "00:00:00");
}

// Nine hours are 32400 seconds, more than the 28799 left, so the return from the pause takes the
// duration to roughly -3600. It is not clamped there: the next tick of the countdown sees that the
// time is over, marks the truck ready and shows zeros.
TEST_F(TruckDelivery, NineHoursMinimisedDuringADeliveryFindItArrived) {
    map->BeginTransportTruckAward();
    game->Pause(true);
    Clock::Pin(kStart + 9h);
    game->Pause(false);
    EXPECT_LT(Truck().duration, 0);
    game->Frames(kSecond + 2);
    EXPECT_TRUE(map->isGainTruck);
    EXPECT_EQ(map->truckDuration, "00:00:00");
}

// The game is killed during a delivery and started again nine hours later: the truck has
// arrived, with its loads.
class TruckAcrossStarts : public ::testing::Test {
  protected:
    void SetUp() override {
        file = folder.path() / "scrapline.db";
        GameHarness::SaveReturningPlayer({0}, "5000000");
        std::map<std::string, std::string> saved;
        for (const std::string& key : Prefs::Keys())
            if (!Prefs::GetString(key).empty()) saved[key] = Prefs::GetString(key);
        // The values were copied out first because Open moves Prefs from the store in memory to
        // the file; they are then written into it and committed.
        platform::SettingsStore& disk = Prefs::Open(file);
        for (const auto& [key, value] : saved)
            disk.SetString(key, value);
        ASSERT_TRUE(disk.Save());
    }
    void TearDown() override {
        game.reset();
        Prefs::Close();
    }
    // Each start reads the file's progress through keepPrefs and sees the given time as now, so
    // two calls with different times make the time away.
    void Start(std::chrono::system_clock::time_point at) {
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        Clock::Pin(at);
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(10);
    }
    // Ends the game without Quit, so no save is made on the way out, then reopens the file so that
    // the next start sees only what was committed.
    void Kill() {
        game.reset();
        Prefs::Open(file);
    }
    store_test::TempFolder folder;
    std::filesystem::path file;
    std::unique_ptr<GameHarness> game;
};

TEST_F(TruckAcrossStarts, AKillDuringADeliveryLosesNeitherTheLoadsNorTheTimeAway) {
    Start(kStart);
    MapRoot::_instance->BeginTransportTruckAward();
    MapRoot::_instance->BeginTransportTruckAward();
    // The autosave takes the loads within a second; the truck's slot is in "TimeBuffs".
    game->Frames(2 * kSecond);
    // A second store on the same file shows what is on disk, not what Prefs holds in memory.
    const auto slot = nlohmann::json::parse(platform::SettingsStore(file).GetString("TimeBuffs"));
    EXPECT_EQ(slot.at(4).at("mlevel"), 2);
    Kill();

    Start(kStart + 4h);
    EXPECT_FALSE(MapRoot::_instance->isGainTruck) << "four hours are not enough";
    EXPECT_EQ(Truck().mlevel, 2);
    // 28800 - 14400 leaves 14400 seconds; the margin of 30 covers the few seconds played around
    // the kill.
    EXPECT_NEAR(static_cast<double>(Truck().duration), 28800 - 4 * 3600, 30);
    Kill();

    // Five hours after the second start are 18000 seconds, more than the 14400 or so then left.
    Start(kStart + 9h);
    EXPECT_TRUE(MapRoot::_instance->isGainTruck);
    EXPECT_EQ(Truck().mlevel, 2);
}

}  // namespace
