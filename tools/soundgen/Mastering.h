// Final touches every clip gets before it is written: DC removal, fades, peak level.
#pragma once

#include <vector>

#include "Clip.h"

namespace soundgen {

struct Levels {
    double peak = 0;  // largest absolute sample, 1 = full scale
    double rms = 0;
    double mean = 0;  // DC offset
};

Levels Measure(const std::vector<float>& samples);

// Subtracts the mean. Keeps a looping clip looping (a high-pass filter would not).
void RemoveDc(std::vector<float>& samples);

// Raised-cosine fade-in and fade-out so a one-shot starts and ends at silence.
void FadeEdges(std::vector<float>& samples, int sampleRate, double fadeInSeconds,
               double fadeOutSeconds);

// Scales so the largest absolute sample equals `peak` (below 1, so nothing clips).
void NormalizePeak(std::vector<float>& samples, double peak);

// The usual finish of a one-shot effect: DC removal, short fades, the given peak.
void FinishOneShot(Clip& clip, double peak, double fadeOutSeconds = 0.012);

}  // namespace soundgen
