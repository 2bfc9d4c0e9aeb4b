// Frame-rate constant and conversions between wall-clock time, stamps and logic frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace CommonWorkFlow {

class TimeHelper {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // Logic frames per second; the game controller also pins the frame rate to it.
    static constexpr int GameIndex = 60;

    // Frames for a duration: GameIndex x duration in single precision, rounded up.
    static int TotalCaculateLogicFrameCount(float duration);
    // Whole seconds from 1970-01-01 00:00 (read as local time) to `time`.
    static std::int64_t ConvertDateTimeInt(DateTime time);
    // Whole milliseconds since 1970-01-01 00:00 UTC, now.
    static std::int64_t GetTimeStamp();
    // Seconds elapsed since a millisecond stamp.
    static int CaculateGapTime(std::int64_t span);
    // 1970-01-01 00:00 UTC plus the decimal seconds in `timeStamp`.
    static DateTime GetTime(const std::string& timeStamp);
    static DateTime GetCurrentTime();
    static DateTime CaculateFinishTime(std::chrono::milliseconds span);
};

// A stopwatch for timing log lines.
struct TimerCounter {
    std::string logTag;
    std::chrono::steady_clock::time_point orginTime;
    float threshold = 0;

    TimerCounter(std::string tag, float limit);
    double ElapsedMilliseconds() const;
    void Log() const;
};

}  // namespace CommonWorkFlow
