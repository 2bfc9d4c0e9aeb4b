/*
 * Every draw advances one shared generator, created on first use with kStartSeed, so an added or
 * dropped draw changes all that follow.
 */
#include "core/Random.h"

namespace platform {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(kStartSeed);
    return e;
}

void Random::InitState(std::uint64_t seed) {
    engine().seed(seed);
}

float Random::value() {
    // 2^24 + 1 equally likely steps from 0 to 1, so both 0 and 1 can come out exactly.
    constexpr std::uint64_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> d(0, kSteps);
    // Both numbers are at most 2^24, which a float holds exactly.
    return static_cast<float>(d(engine())) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw and leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine());
}

}  // namespace platform
