// The one seeded source of every random draw, so a run with the same seed plays out the same.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    static void InitState(std::uint64_t seed);
    // Back to the state the source starts in, as if no draw had been made since the start:
    // whatever ran before (a shake, a particle burst) leaves no trace in what follows.
    static void Reset() { InitState(kStartSeed); }
    // Uniform float with both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform integer from min up to but not including max (min when max <= min).
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1], both ends included.
    static float value();

  private:
    static constexpr std::uint64_t kStartSeed = 0x5C4A9u;
    static std::mt19937_64& engine();
};

}  // namespace platform
