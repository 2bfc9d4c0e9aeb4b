#include "framework/TimeHelper.h"

#include <cmath>

#include "core/Clock.h"
#include "core/Log.h"

namespace CommonWorkFlow {

int TimeHelper::TotalCaculateLogicFrameCount(float duration) {
    // The product is taken in single precision, so 0.55 s gives 33 frames, not 34.
    float frames = static_cast<float>(GameIndex) * duration;
    return static_cast<int>(std::ceil(frames));
}

std::int64_t TimeHelper::ConvertDateTimeInt(DateTime time) {
    // The epoch is read as local time, so the result is the local wall time in seconds.
    std::int64_t utc =
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return utc + platform::Clock::LocalOffsetSeconds(time);
}

std::int64_t TimeHelper::GetTimeStamp() {
    return platform::Clock::UnixMilliseconds();
}

int TimeHelper::CaculateGapTime(std::int64_t span) {
    return static_cast<int>((GetTimeStamp() - span) / 1000);
}

TimeHelper::DateTime TimeHelper::GetTime(const std::string& timeStamp) {
    // The text is whole seconds; read as 100-nanosecond ticks after appending seven zeros,
    // which comes to the same thing. Anything unreadable gives the epoch.
    long long seconds = 0;
    try {
        seconds = std::stoll(timeStamp);
    } catch (const std::exception&) {
        platform::Log::Warning("GetTime: not a time stamp: \"" + timeStamp + "\"");
    }
    return DateTime{} + std::chrono::seconds(seconds);
}

TimeHelper::DateTime TimeHelper::GetCurrentTime() {
    return platform::Clock::Now();
}

TimeHelper::DateTime TimeHelper::CaculateFinishTime(std::chrono::milliseconds span) {
    return GetCurrentTime() + span;
}

TimerCounter::TimerCounter(std::string tag, float limit)
    : logTag(std::move(tag)), orginTime(std::chrono::steady_clock::now()), threshold(limit) {}

double TimerCounter::ElapsedMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - orginTime)
        .count();
}

void TimerCounter::Log() const {
    platform::Log::Warning("Invoke:" + logTag + " 耗时:" + std::to_string(ElapsedMilliseconds()) +
                           "毫秒");
}

}  // namespace CommonWorkFlow
