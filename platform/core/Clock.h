// Wall-clock time (offline income, day tracking). Tests and scripted runs can pin or shift it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Seconds and milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();
    // The offset in seconds of the local time zone from UTC at the given moment.
    static std::int64_t LocalOffsetSeconds(TimePoint at);

    // Pin the clock at a moment (tests), or shift real time by an offset (scripted runs).
    static void Pin(TimePoint at) { pinned_ = at; }
    static void Advance(std::chrono::milliseconds by);
    static void SetOffset(std::chrono::milliseconds offset) { offset_ = offset; }
    static void Unpin() {
        pinned_.reset();
        offset_ = {};
    }

  private:
    static inline std::optional<TimePoint> pinned_;
    static inline std::chrono::milliseconds offset_{0};
};

}  // namespace platform
