#include "app/StartClock.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Seconds since the process began, from its start time in /proc (clock ticks after boot);
// negative when that cannot be read.
double SecondsSinceProcessStart() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    char text[1024] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    // Field 22; the name in parentheses (field 2) may hold spaces, so count after it.
    const char* p = n ? std::strrchr(text, ')') : nullptr;
    if (!p) return -1;
    unsigned long long ticks = 0;
    int field = 2;
    for (const char* q = p + 1; *q && field < 22; ++q)
        if (*q == ' ' && ++field == 22) ticks = std::strtoull(q + 1, nullptr, 10);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 -
           static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

void StartClock::FrameDone(double seconds, int sceneIndex) {
    lastFrameLoading_ = sceneIndex == 0;
    if (!lastFrameLoading_) return;
    // The loading scene's first frame sets it up and draws it whole; the rest is the climb.
    if (++loadingFrames_ > 1) climbWork_ += seconds;
}

void StartClock::Paced(double seconds) {
    if (lastFrameLoading_ && loadingFrames_ >= 1) climbPace_ += seconds;
}

bool StartClock::Report(int sceneIndex) {
    if (reported_ || sceneIndex != 1) return false;
    reported_ = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double total = SecondsSinceProcessStart();
    const double climb = climbWork_ + climbPace_;
    std::printf(
        "start-up: first game frame %.0f ms after the process began; %.0f ms apart from the "
        "loading climb (%d frames, %.0f ms: %.0f ms of work, %.0f ms paced) (at %lld.%09ld)\n",
        total * 1000, (total - climb) * 1000, loadingFrames_ > 0 ? loadingFrames_ - 1 : 0,
        climb * 1000, climbWork_ * 1000, climbPace_ * 1000, static_cast<long long>(now.tv_sec),
        now.tv_nsec);
    std::fflush(stdout);
    return true;
}
