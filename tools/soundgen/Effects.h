// Time-based effects for the music: a small room reverb and a feedback echo. Both can run
// over a loop as if it repeated forever, so the tails at the end wrap into the start.
#pragma once

#include <array>
#include <vector>

namespace soundgen {

// Schroeder-style reverb: four damped comb filters in parallel, two all-passes in series.
class Reverb {
  public:
    Reverb(int sampleRate, double roomSize, double damping);
    double Process(double x);

  private:
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double filterState = 0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t at = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> allPasses_;
    double feedback_;
    double damping_;
};

// Feedback delay with a low-pass in the loop so repeats get darker.
class Echo {
  public:
    Echo(int sampleRate, double delaySeconds, double feedback);
    double Process(double x);

  private:
    std::vector<double> line_;
    std::size_t at_ = 0;
    double feedback_;
    double toneState_ = 0;
};

// Runs `effect` over `loop` played `passes` times in a row and returns the wet output of the
// last pass: the steady state of the loop repeating, with every tail carried across the seam.
template <typename Effect>
std::vector<double> ProcessLooped(Effect effect, const std::vector<double>& loop, int passes = 2) {
    std::vector<double> wet(loop.size(), 0.0);
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < loop.size(); ++i)
            wet[i] = effect.Process(loop[i]);
    return wet;
}

}  // namespace soundgen
