// The new player's first week: the first-run date, and one day event a day for seven days.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/Clock.h"
#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "framework/TimeHelper.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kLastDay = 8 * kDay;  // after the eighth day, no more day events

// "yyyyMMdd" as that day's local midnight; nothing for anything else.
std::optional<std::chrono::system_clock::time_point> LocalMidnight(const std::string& day) {
    if (day.size() != 8 ||
        !std::all_of(day.begin(), day.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = std::stoi(day.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(day.substr(4, 2)) - 1;
    tm.tm_mday = std::stoi(day.substr(6, 2));
    tm.tm_isdst = -1;
    std::tm asked = tm;
    std::time_t t = std::mktime(&tm);
    // mktime rolls 31 February over into March; such a date is not one.
    if (t == static_cast<std::time_t>(-1) || tm.tm_year != asked.tm_year ||
        tm.tm_mon != asked.tm_mon || tm.tm_mday != asked.tm_mday)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

std::string SDKSupervisorDemo::getCurDayString() {
    std::time_t t = std::chrono::system_clock::to_time_t(platform::Clock::Now());
    std::tm local{};
    localtime_r(&t, &local);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return buf;
}

int SDKSupervisorDemo::CaculateUnluck() {
    const auto& rows = GameDataUtils::_ballOptionData;
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const OptionData& r) { return r.IsUpgrades; }));
}

void SDKSupervisorDemo::UserbirthDayInfor() {
    if (platform::Prefs::GetString("birthDay").empty())
        platform::Prefs::SetString("birthDay", getCurDayString());
}

void SDKSupervisorDemo::caculatePlayer7Day() {
    using CommonWorkFlow::TimeHelper;
    const int unlocked = CaculateUnluck();
    // The host hears at every start that the player is past the third vehicle.
    if (unlocked > 2) UnlockForADS("3");

    const std::string today = getCurDayString();
    if (platform::Prefs::HasKey("CurrentDay") && platform::Prefs::GetString("CurrentDay") == today)
        return;

    const std::string birthDay = platform::Prefs::GetString("birthDay");
    auto birth = LocalMidnight(birthDay);
    if (!birth) {
        platform::Log::Error(
            "caculatePlayer7Day: the first-run date \"birthDay\" is not a "
            "yyyyMMdd date: \"" +
            birthDay + "\"; no day event");
        return;
    }
    const std::int64_t d = TimeHelper::ConvertDateTimeInt(TimeHelper::GetCurrentTime()) -
                           TimeHelper::ConvertDateTimeInt(*birth);
    if (d < 0 || d > kLastDay) return;
    // Day 0 is the first whole day, then one more for each started day after it.
    const std::int64_t day = d <= kDay ? 0 : (d - 1) / kDay;
    NewDesignEvent("Day" + std::to_string(day) + "Start_UnlockCar:" + std::to_string(unlocked));
    platform::Prefs::SetString("CurrentDay", today);
}
