// The tail of the shipped vehicle table under the designed player (docs/balance.md): from the
// save a measured first sitting left (eight hours of autoplay, eight kinds owned;
// tests/data/saves/first-sitting.json), the report's model of the later days owns the twelfth
// kind within three days and the fifteenth within two weeks. The kinds still locked in the
// save are set to the table's starting rows, so a change of the late prices shows here; the
// line's rates are the report's measurements when the table was tuned.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "LaterDays.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "harness/GameHarness.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"
#include "support/ScratchFolder.h"

namespace {

constexpr double kDay = 86400;

// The table's rows for a new player: the starting price and worth of every kind.
std::vector<std::pair<std::string, std::string>> StartingRows() {
    platform::Prefs::UseMemory();
    GameDataUtils::ResetToInitialValues();
    DBManager db;
    EXPECT_TRUE(db.StartLoading().ok);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const CurrentBallData& d : GameDataUtils::_currentBallDatas)
        rows.push_back({d.CostBase.ToString(), d.WorthBase.ToString()});
    GameHarness::ResetGlobals();
    platform::Prefs::Close();
    return rows;
}

void WriteFirstSitting(const std::filesystem::path& db) {
    std::ifstream in(std::string(SCRAPLINE_TEST_SOURCE_DIR) + "/data/saves/first-sitting.json");
    auto saved = nlohmann::json::parse(in);
    const auto starting = StartingRows();
    auto& level = saved["LevelData"];
    for (std::size_t k = 0; k < level.size() && k < starting.size(); ++k)
        if (level[k]["isLock"].get<bool>()) {
            level[k]["_mlebelBtntext"] = starting[k].first;
            level[k]["_mlebelPrice"] = starting[k].second;
        }
    platform::SettingsStore store(db);
    for (const auto& [key, value] : saved.items())
        store.SetString(key, value.dump());
    ASSERT_TRUE(store.Save()) << store.LastError();
}

// Income per second per unit of owned worth, as measured (first sittings at their parts, and
// every part at its top).
RateTable MeasuredRates() {
    RateTable rates;
    DayOne day;
    const double sitting[] = {2.02, 1.94, 2.59, 2.56, 2.20, 1.84, 1.60, 1.40};
    const double share[] = {0, 0.02, 0.12, 0.24, 0.35, 0.46, 0.55, 0.61};
    for (int n = 1; n <= 8; ++n)
        day.mixes.push_back(
            {n, static_cast<int>(share[n - 1] * 100), 1, 1000, sitting[n - 1] * 1000, 1000});
    rates.AddFirstSitting(day, 100);
    const double top[] = {6.86, 6.86, 5.29, 4.90, 4.47, 3.83, 3.66, 3.46,
                          3.37, 3.19, 2.94, 2.66, 2.63, 2.62, 2.54};
    for (int n = 1; n <= 15; ++n)
        rates.AddTopParts(n, top[n - 1], 1);
    return rates;
}

}  // namespace

TEST(LaterDays, TheShippedTableReachesItsLastKindsInTime) {
    testing_support::ScratchFolder folder;
    const auto db = folder / "scrapline.db";
    WriteFirstSitting(db);
    LaterDaysPlan plan;
    plan.save = db;
    plan.gatherFactor = 1.5;
    plan.partLevelsInAll = 96;
    const RateTable rates = MeasuredRates();
    LaterDays withVideo = PlayLaterDays(plan, rates);
    ASSERT_TRUE(withVideo.problem.empty()) << withVideo.problem;
    ASSERT_EQ(withVideo.kindCalendar.size(), 15u);
    EXPECT_GE(withVideo.kindCalendar[11], 0);
    EXPECT_LE(withVideo.kindCalendar[11], 3 * kDay) << "the twelfth kind";
    EXPECT_GE(withVideo.kindCalendar[14], 0);
    EXPECT_LE(withVideo.kindCalendar[14], 14 * kDay) << "the fifteenth kind";
    for (std::size_t k = 9; k < 15; ++k)
        EXPECT_GE(withVideo.kindCalendar[k], withVideo.kindCalendar[k - 1]) << "Car" << k + 1;

    // Without the offline video the nights pay a fifth: the kinds come later, never earlier.
    plan.presence.offlineVideo = false;
    LaterDays without = PlayLaterDays(plan, rates);
    for (std::size_t k = 8; k < 15; ++k) {
        if (without.kindCalendar[k] < 0) continue;
        EXPECT_GE(without.kindCalendar[k], withVideo.kindCalendar[k]) << "Car" << k + 1;
    }
}
