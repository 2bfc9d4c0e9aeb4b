/*
 * Advances the frame clocks, limiting the raw delta before scaling it: a 2 s stall at time scale
 * 0.5 adds 1/3 s unscaled and 1/6 s scaled.
 */
#include "core/Time.h"

#include <algorithm>

namespace platform {

void Time::BeginFrame(float unscaledDelta) {
    unscaledDeltaTime_ = std::clamp(unscaledDelta, 0.0f, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace platform
