/*
 * Synthesises sound layers and adds them to what the caller's buffer already holds, so layers can
 * overlap. Each voice turns its start time into a sample index and shapes sines or filtered noise
 * with AttackDecay. The buffer never grows, so a tail that does not fit is cut off. The noise
 * voices draw from the caller's Rng, so changing the order of their calls changes the sound.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

std::size_t StartIndex(double start, int sampleRate) {
    // Converting a negative double to an unsigned type is undefined, so early starts are pinned to
    // sample 0.
    return start <= 0.0 ? 0 : static_cast<std::size_t>(start * sampleRate);
}

}  // namespace

void AddModalHit(std::vector<double>& out, int sampleRate, double start, double baseHz,
                 std::span<const Mode> modes, double gain) {
    const std::size_t first = StartIndex(start, sampleRate);
    for (const Mode& mode : modes) {
        const double hz = baseHz * mode.ratio;
        // Partials near or above half the sample rate would alias; at 44100 Hz those from 19845 Hz
        // up are skipped.
        if (hz >= sampleRate * 0.45) continue;
        for (std::size_t i = first; i < out.size(); ++i) {
            const double t = static_cast<double>(i - first) / sampleRate;
            const double env = AttackDecay(t, 0.0008, mode.decay);
            if (t > mode.decay * 12.0) break;
            out[i] += gain * mode.gain * env * std::sin(kTwoPi * hz * t);
        }
    }
}

void AddThump(std::vector<double>& out, int sampleRate, double start, double startHz, double endHz,
              double glide, double decay, double gain) {
    const std::size_t first = StartIndex(start, sampleRate);
    double phase = 0.0;
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / sampleRate;
        const double hz = endHz + (startHz - endHz) * std::exp(-t / glide);
        out[i] += gain * AttackDecay(t, 0.002, decay) * std::sin(kTwoPi * phase);
        // Phase is summed in cycles, sample by sample, because the frequency moves; multiplying
        // the current frequency by t would bend the pitch wrongly.
        phase += hz / sampleRate;
    }
}

void AddNoiseBurst(std::vector<double>& out, int sampleRate, Rng& rng, double start, double attack,
                   double decay, double fromHz, double toHz, double q, double gain) {
    const std::size_t first = StartIndex(start, sampleRate);
    const double length = attack + decay * 5.0;
    Biquad filter;
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / sampleRate;
        // The first pass always lands here, so the filter is set before it is used, then retuned
        // every 32 samples.
        if ((i - first) % 32 == 0) {
            // Glide geometrically: equal musical steps per unit time.
            const double x = std::min(t / length, 1.0);
            // Halfway from 4000 to 1000 Hz this gives 2000, not 2500. Both frequencies must be
            // above zero.
            const double hz = fromHz * std::pow(toHz / fromHz, x);
            filter.Set(Biquad::Type::BandPass, sampleRate, hz, q);
        }
        out[i] += gain * AttackDecay(t, attack, decay) * filter.Process(rng.Bipolar());
    }
}

void AddCrunch(std::vector<double>& out, int sampleRate, Rng& rng, double start, double spread,
               int grains, double lowHz, double highHz, double gain) {
    for (int g = 0; g < grains; ++g) {
        // Grains bunch up early and thin out, like metal giving way under a load.
        const double at = start + spread * std::pow(rng.Uniform(), 1.8);
        // Spreads grains evenly by pitch: between 900 and 3500 Hz a draw of 0.5 gives about 1775
        // Hz.
        const double hz = lowHz * std::pow(highHz / lowHz, rng.Uniform());
        const double size = 0.6 + 0.4 * rng.Uniform();
        const double grainDecay = 0.0015 + 0.003 * rng.Uniform();
        // Later grains are quieter: a quarter of the way through, the factor is about 0.65. With
        // no spread it is 1, and the division by zero is avoided.
        const double fade = std::pow(1.0 - (at - start) / (spread > 0 ? spread : 1.0), 1.5);
        Biquad filter(Biquad::Type::BandPass, sampleRate, hz, 2.5);
        const std::size_t first = StartIndex(at, sampleRate);
        const auto length = static_cast<std::size_t>(grainDecay * 8.0 * sampleRate);
        for (std::size_t i = first; i < out.size() && i < first + length; ++i) {
            const double t = static_cast<double>(i - first) / sampleRate;
            out[i] += gain * size * fade * AttackDecay(t, 0.0003, grainDecay) *
                      filter.Process(rng.Bipolar()) * 3.0;
        }
    }
}

}  // namespace soundgen
