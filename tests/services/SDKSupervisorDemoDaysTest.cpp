// The first week's day events, on a pinned wall clock in a fixed time zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "support/ServicesFixture.h"

using testing_support::LogCapture;
using testing_support::ServicesTest;

namespace {

// The local time zone for one test.
class ZoneScope {
  public:
    // Scopes may be nested, as the Berlin and Tokyo tests do inside the fixture's UTC. Each one
    // restores what it found, so the inner one has to end first.
    explicit ZoneScope(const char* zone) {
        // The text is copied because the setenv call below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        // An empty old_ means TZ was not set at all. It is then removed, since an empty TZ is not
        // the same as none.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

// A local wall time in the zone in force.
platform::Clock::TimePoint Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so February 2026 is stored as 126 and 1.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime work out from the zone whether daylight saving time applies on
    // that date.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class DaysTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        zone_ = std::make_unique<ZoneScope>("UTC");
    }
    void TearDown() override {
        // The base teardown runs while the zone is still UTC; the earlier zone comes back only
        // afterwards.
        ServicesTest::TearDown();
        zone_.reset();
    }
    void BuyVehicles(int bought, int total = 10) {
        // The table is rebuilt on each call, so nothing bought earlier remains. bought must not
        // exceed total, as the loop below does not check its index.
        GameDataUtils::_ballOptionData.assign(total, OptionData{});
        for (int i = 0; i < bought; ++i)
            GameDataUtils::_ballOptionData[i].IsUpgrades = true;
    }
    // A start of the game at `now` whose first run was on `birthDay`.
    void StartAt(platform::Clock::TimePoint now, const std::string& birthDay) {
        // The clock and the first-run date have to be in place before the start, which writes
        // today's date when none is stored. The day event itself is sent by LoadingDBData, and the
        // host calls left afterwards are its own.
        platform::Clock::Pin(now);
        platform::Prefs::SetString("birthDay", birthDay);
        StartServices();
        host->ClearCalls();
        sdk->LoadingDBData();
    }
    std::unique_ptr<ZoneScope> zone_;
};

// No birthDay is stored, so the start writes it. Sending the event then stores CurrentDay, which
// keeps a later start on the same date quiet.
TEST_F(DaysTest, TheVeryFirstStartSendsDayZeroAndRemembersToday) {
    platform::Clock::Pin(Local(2026, 2, 3, 17, 5, 9));
    StartServices();
    EXPECT_EQ(platform::Prefs::GetString("birthDay"), "20260203");
    sdk->LoadingDBData();
    EXPECT_EQ(analytics->ids, std::vector<std::string>{"Day0Start_UnlockCar:0"});
    EXPECT_EQ(platform::Prefs::GetString("CurrentDay"), "20260203");
}

TEST_F(DaysTest, ASecondStartOnTheSameDaySendsNothing) {
    StartAt(Local(2026, 2, 5, 8), "20260203");
    analytics->ids.clear();
    // Almost sixteen hours later but still the same local date, so CurrentDay matches and the
    // event is not sent again.
    platform::Clock::Pin(Local(2026, 2, 5, 23, 59, 59));
    sdk->caculatePlayer7Day();
    EXPECT_TRUE(analytics->ids.empty());
}

// Seconds since the first day's midnight, and the day event they give.
struct DayCase {
    long long seconds;
    const char* event;  // nullptr: none
};

class DayNumberTest : public DaysTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayNumberTest, CountsStartedDaysAfterTheFirst) {
    // A date unlike any in the cases: it does not hold back an event as already sent today, and
    // finding it unchanged shows that nothing was stored.
    platform::Prefs::SetString("CurrentDay", "19990101");
    StartAt(Local(2026, 2, 1) + std::chrono::seconds(GetParam().seconds), "20260201");
    if (GetParam().event) {
        EXPECT_EQ(analytics->ids, std::vector<std::string>{GetParam().event});
        EXPECT_EQ(platform::Prefs::GetString("CurrentDay"), SDKSupervisorDemo::getCurDayString());
    } else {
        EXPECT_TRUE(analytics->ids.empty());
        EXPECT_EQ(platform::Prefs::GetString("CurrentDay"), "19990101");
    }
}

// A day begins one second after midnight: 86400 seconds still give day 0 and 86401 give day 1. Day
// 7 runs from 604801 to 691200 (8 * 86400), and one second more gives no event. A clock one second
// before the first day gives none either.
INSTANTIATE_TEST_SUITE_P(Boundaries, DayNumberTest,
                         ::testing::Values(DayCase{0, "Day0Start_UnlockCar:0"},
                                           DayCase{86400, "Day0Start_UnlockCar:0"},
                                           DayCase{86401, "Day1Start_UnlockCar:0"},
                                           DayCase{172800, "Day1Start_UnlockCar:0"},
                                           DayCase{172801, "Day2Start_UnlockCar:0"},
                                           DayCase{604800, "Day6Start_UnlockCar:0"},
                                           DayCase{604801, "Day7Start_UnlockCar:0"},
                                           DayCase{691200, "Day7Start_UnlockCar:0"},
                                           DayCase{691201, nullptr}, DayCase{40 * 86400, nullptr},
                                           DayCase{-1, nullptr}));

TEST_F(DaysTest, TheEventCarriesTheVehiclesBoughtAndPastThreeTheHostIsTold) {
    BuyVehicles(5);
    // Noon on 4 February is three and a half days after midnight on 1 February, which is day 3.
    // The number after the colon is the count of vehicles bought.
    StartAt(Local(2026, 2, 4, 12), "20260201");
    EXPECT_EQ(analytics->ids, std::vector<std::string>{"Day3Start_UnlockCar:5"});
    ASSERT_EQ(host->CallsNamed("unlockOverLevel").size(), 1u);
    EXPECT_EQ(host->CallsNamed("unlockOverLevel")[0].args, std::vector<std::string>{"3"});
}

TEST_F(DaysTest, TheHostIsToldAtEveryStartEvenWithoutADayEvent) {
    BuyVehicles(3);
    // 30 March is 57 days after 1 February, far beyond day 7, so no day event is due. Three
    // vehicles are already enough for the host to be told.
    StartAt(Local(2026, 3, 30), "20260201");
    EXPECT_TRUE(analytics->ids.empty());
    EXPECT_EQ(host->CallsNamed("unlockOverLevel").size(), 1u);
}

TEST_F(DaysTest, TwoVehiclesAreNotPastTheThird) {
    BuyVehicles(2);
    StartAt(Local(2026, 2, 2, 12), "20260201");
    EXPECT_EQ(analytics->ids, std::vector<std::string>{"Day1Start_UnlockCar:2"});
    EXPECT_TRUE(host->CallsNamed("unlockOverLevel").empty());
}

TEST_F(DaysTest, DaysAreCountedInLocalWallTimeAcrossADaylightSavingChange) {
    ZoneScope berlin("Europe/Berlin");
    // The clocks went forward on 29 March 2026: two local days and a second are one hour
    // less in real time, and still the start of day 2.
    StartAt(Local(2026, 3, 30, 0, 0, 1), "20260328");
    EXPECT_EQ(analytics->ids, std::vector<std::string>{"Day2Start_UnlockCar:0"});
}

class BadBirthDayTest : public DaysTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadBirthDayTest, IsLoggedAndSendsNoDayEvent) {
    platform::Clock::Pin(Local(2026, 2, 3));
    StartServices();
    // Written after the start, so that it replaces the valid date the start has just stored.
    platform::Prefs::SetString("birthDay", GetParam());
    LogCapture log;
    sdk->LoadingDBData();
    EXPECT_TRUE(analytics->ids.empty());
    EXPECT_EQ(log.Errors("\"birthDay\" is not a yyyyMMdd date"), 1);
    EXPECT_FALSE(platform::Prefs::HasKey("CurrentDay"));
}

// The texts are empty, one digit short, one digit long, dashed, month 13, 30 February and letters.
// "2026-2-3" is also eight characters long, so a check of the length alone would let it through.
INSTANTIATE_TEST_SUITE_P(Texts, BadBirthDayTest,
                         ::testing::Values("", "2026020", "202602031", "2026-2-3", "20261301",
                                           "20260230", "abcdefgh"));

TEST_F(DaysTest, TheFirstRunDateIsWrittenOnlyOnce) {
    platform::Prefs::SetString("birthDay", "20250101");
    platform::Clock::Pin(Local(2026, 2, 3));
    StartServices();
    EXPECT_EQ(platform::Prefs::GetString("birthDay"), "20250101");
}

TEST_F(DaysTest, TodayIsTheLocalDate) {
    platform::Clock::Pin(Local(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(SDKSupervisorDemo::getCurDayString(), "20261231");
    // The pinned moment stays the same, but Tokyo is nine hours ahead of UTC, so it is already
    // 08:59:59 on 1 January there.
    ZoneScope tokyo("Asia/Tokyo");
    EXPECT_EQ(SDKSupervisorDemo::getCurDayString(), "20270101");
    // Local now reads the time as Tokyo time. Month and day are padded to two digits each.
    platform::Clock::Pin(Local(2027, 1, 9, 0, 0, 0));
    EXPECT_EQ(SDKSupervisorDemo::getCurDayString(), "20270109");
}

}  // namespace
