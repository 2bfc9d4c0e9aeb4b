// The one seeded source of every random draw, so a run with the same seed plays out the same.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    static void InitState(std::uint64_t seed);
    // Uniform float with both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform integer from min up to but not including max (min when max <= min).
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1], both ends included.
    static float value();

  private:
    static std::mt19937_64& engine();
};

}  // namespace platform
