// Frame time as the game sees it. The frame loop advances it; everything reads it.
#pragma once

#include <cstdint>

namespace platform {

class Time {
  public:
    // Scaled and unscaled seconds of the frame now running (inside a physics step, deltaTime
    // is the fixed step).
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void set_fixedDeltaTime(float v) { fixedDeltaTime_ = v; }
    static float timeScale() { return timeScale_; }
    static void set_timeScale(float v) { timeScale_ = v < 0 ? 0 : v; }
    // Scaled seconds since start-up, and unscaled seconds since start-up.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Frame loop only.
    static void BeginFrame(float unscaledDelta);
    static void EndFrame() { ++frameCount_; }
    static void SetInFixedStep(bool v) { inFixedStep_ = v; }
    static void Reset();

    // The largest frame delta the loop lets through, so a stall does not explode physics.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace platform
