/*
 * Measures and reshapes a clip's samples in place. RemoveDc and NormalizePeak each run Measure
 * afresh, because every step changes the figures. FinishOneShot fixes the order: the mean goes
 * first, since subtracting it after the fades would lift the silent ends off zero, and scaling
 * goes last, since both earlier steps can change the peak.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Levels Measure(const std::vector<float>& samples) {
    Levels levels;
    // An empty clip reports zeros, which avoids dividing by a count of zero below.
    if (samples.empty()) return levels;
    double sum = 0, sumSquares = 0;
    for (float s : samples) {
        levels.peak = std::max(levels.peak, std::abs(static_cast<double>(s)));
        sum += s;
        sumSquares += static_cast<double>(s) * s;
    }
    const auto n = static_cast<double>(samples.size());
    levels.mean = sum / n;
    levels.rms = std::sqrt(sumSquares / n);
    return levels;
}

void RemoveDc(std::vector<float>& samples) {
    const double mean = Measure(samples).mean;
    for (float& s : samples)
        s = static_cast<float>(s - mean);
}

void FadeEdges(std::vector<float>& samples, int sampleRate, double fadeInSeconds,
               double fadeOutSeconds) {
    const auto n = samples.size();
    const auto fadeIn = std::min(n, static_cast<std::size_t>(fadeInSeconds * sampleRate));
    const auto fadeOut = std::min(n, static_cast<std::size_t>(fadeOutSeconds * sampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // x stays below 1: with four fade samples the gains are 0, 0.146, 0.5 and 0.854, and the
        // next sample is the first at full level.
        const double x = static_cast<double>(i) / static_cast<double>(fadeIn);
        samples[i] = static_cast<float>(samples[i] * 0.5 * (1.0 - std::cos(std::numbers::pi * x)));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The very last sample lands exactly on zero.
        const double x =
            static_cast<double>(i) / static_cast<double>(fadeOut > 1 ? fadeOut - 1 : 1);
        float& s = samples[n - 1 - i];
        s = static_cast<float>(s * 0.5 * (1.0 - std::cos(std::numbers::pi * x)));
    }
}

void NormalizePeak(std::vector<float>& samples, double peak) {
    const double current = Measure(samples).peak;
    // Silence has no peak to scale from, so it is left as it is.
    if (current <= 0.0) return;
    const double gain = peak / current;
    for (float& s : samples)
        s = static_cast<float>(s * gain);
}

void FinishOneShot(Clip& clip, double peak, double fadeOutSeconds) {
    RemoveDc(clip.samples);
    FadeEdges(clip.samples, clip.sampleRate, 0.0015, fadeOutSeconds);
    NormalizePeak(clip.samples, peak);
}

}  // namespace soundgen
