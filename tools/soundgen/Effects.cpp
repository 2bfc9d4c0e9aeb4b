/*
 * Both effects run on circular delay lines: the slot at the current index is read before it is
 * overwritten, so the delay equals the line's length. Each call takes one sample and returns only
 * the delayed sound, without the dry input. The state lives in the object, so samples must arrive
 * in playing order.
 */
#include "Effects.h"

#include <cmath>

namespace soundgen {

// The feedback must stay below 1 for the tail to die away; a room size of 1 gives 0.98.
Reverb::Reverb(int sampleRate, double roomSize, double damping)
    : feedback_(0.7 + 0.28 * roomSize), damping_(damping) {
    // Mutually prime delays (tuned at 44.1 kHz) so the echoes do not pile up on one pitch.
    constexpr std::array<int, 4> kCombDelays{1116, 1277, 1422, 1557};
    constexpr std::array<int, 2> kAllPassDelays{556, 341};
    // Keeps the delay times the same at other rates: at 22050 Hz the 1116-sample comb becomes 558.
    const double scale = sampleRate / 44100.0;
    for (std::size_t i = 0; i < combs_.size(); ++i)
        combs_[i].line.assign(static_cast<std::size_t>(kCombDelays[i] * scale), 0.0);
    for (std::size_t i = 0; i < allPasses_.size(); ++i)
        allPasses_[i].line.assign(static_cast<std::size_t>(kAllPassDelays[i] * scale), 0.0);
}

double Reverb::Process(double x) {
    double sum = 0.0;
    for (Comb& comb : combs_) {
        const double delayed = comb.line[comb.at];
        comb.filterState = delayed * (1.0 - damping_) + comb.filterState * damping_;
        comb.line[comb.at] = x + comb.filterState * feedback_;
        comb.at = (comb.at + 1) % comb.line.size();
        sum += delayed;
    }
    double out = sum * 0.25;
    for (AllPass& pass : allPasses_) {
        const double delayed = pass.line[pass.at];
        pass.line[pass.at] = out + delayed * 0.5;
        pass.at = (pass.at + 1) % pass.line.size();
        // Feeding 0.5 back and subtracting 0.5 of the input smears the echoes in time while
        // leaving the level of each frequency unchanged.
        out = delayed - out * 0.5;
    }
    return out;
}

// The delay must round to at least one sample, as Process indexes the line and takes a remainder
// by its size.
Echo::Echo(int sampleRate, double delaySeconds, double feedback)
    : line_(static_cast<std::size_t>(std::lround(delaySeconds * sampleRate)), 0.0),
      feedback_(feedback) {}

double Echo::Process(double x) {
    const double delayed = line_[at_];
    toneState_ += 0.45 * (delayed - toneState_);
    line_[at_] = x + toneState_ * feedback_;
    at_ = (at_ + 1) % line_.size();
    return delayed;
}

}  // namespace soundgen
