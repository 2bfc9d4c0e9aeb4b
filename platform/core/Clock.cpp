/*
 * Answers with the pinned moment if there is one, otherwise with system time plus an offset. The
 * Unix readings go through Now, so they follow both.
 */
#include "core/Clock.h"

#include <ctime>

namespace platform {

Clock::TimePoint Clock::Now() {
    if (pinned_) return *pinned_;
    return std::chrono::system_clock::now() + offset_;
}

// Moves whichever of the two is in force; a shift made while pinned leaves the offset alone.
void Clock::Advance(std::chrono::milliseconds by) {
    if (pinned_)
        *pinned_ += by;
    else
        offset_ += by;
}

std::int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

std::int64_t Clock::UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

std::int64_t Clock::LocalOffsetSeconds(TimePoint at) {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // Includes daylight saving time at that moment; positive east of UTC.
    return local.tm_gmtoff;
}

}  // namespace platform
