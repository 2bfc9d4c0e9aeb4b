#include "PressSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Dsp.h"
#include "Mastering.h"
#include "Voices.h"

namespace soundgen {

namespace {

constexpr int kEffectRate = 44100;

// A steel plate struck flat: a few strong inharmonic partials.
constexpr std::array<Mode, 5> kPlateModes{{
    {1.00, 1.00, 0.090},
    {1.59, 0.70, 0.060},
    {2.14, 0.50, 0.045},
    {2.83, 0.35, 0.030},
    {3.60, 0.25, 0.020},
}};

// A small latch or bolt: bright and short.
constexpr std::array<Mode, 3> kLatchModes{{
    {1.00, 1.00, 0.020},
    {2.31, 0.55, 0.012},
    {3.93, 0.30, 0.008},
}};

void CheckLevel(int level) {
    if (level < 0 || level >= kPressLevels)
        throw std::invalid_argument("press sound level " + std::to_string(level) +
                                    " is outside 0.." + std::to_string(kPressLevels - 1));
}

std::vector<Mode> Lengthened(std::span<const Mode> modes, double factor) {
    std::vector<Mode> out(modes.begin(), modes.end());
    for (Mode& m : out)
        m.decay *= factor;
    return out;
}

// Saturates the layered mix by `drive` (1 = clean) from a fixed level, so the amount of grit
// does not depend on how loud the layers happened to add up.
Clip ToClip(const std::string& name, const std::vector<double>& mix, double drive) {
    double peak = 0.0;
    for (double s : mix)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 1.0 / peak : 1.0;
    Clip clip;
    clip.name = name;
    clip.sampleRate = kEffectRate;
    clip.samples.reserve(mix.size());
    for (double s : mix)
        clip.samples.push_back(static_cast<float>(SoftClip(s * gain * drive)));
    return clip;
}

}  // namespace

Clip MakePushSound(int level) {
    CheckLevel(level);
    const double u = level / 3.0;  // 0 light .. 1 heavy
    const double seconds = 0.18 + 0.20 * u;
    std::vector<double> mix(static_cast<std::size_t>(seconds * kEffectRate), 0.0);
    Rng rng(0x5EED0000u + static_cast<unsigned>(level));

    // The ram's body: a low thump that drops in pitch as the plates bottom out.
    AddThump(mix, kEffectRate, 0.0, 260.0 - 110.0 * u, 95.0 - 50.0 * u, 0.03, 0.05 + 0.07 * u, 0.9);
    // Air and grit pushed out between the plates.
    AddNoiseBurst(mix, kEffectRate, rng, 0.0, 0.002, 0.025 + 0.03 * u, 900.0 - 300.0 * u, 250.0,
                  0.7, 0.9 + 0.5 * u);
    // The plates meeting: a metal clank a few milliseconds after the thump.
    const auto plate = Lengthened(kPlateModes, 1.0 + 0.8 * u);
    AddModalHit(mix, kEffectRate, 0.004, 820.0 - 300.0 * u, plate, 0.28 + 0.05 * u);
    // Crushed metal: barely there when light, a proper crunch when heavy.
    AddCrunch(mix, kEffectRate, rng, 0.003, 0.05 + 0.15 * u, 6 + 30 * level, 900.0, 3500.0,
              0.10 + 0.20 * u);
    // A short hydraulic hiss as the pressure settles.
    AddNoiseBurst(mix, kEffectRate, rng, 0.01, 0.01, 0.03 + 0.05 * u, 3200.0, 2200.0, 1.2,
                  0.10 + 0.06 * u);
    if (level == 3) {
        // The heaviest stroke lands twice: the plates rebound and bite again.
        AddThump(mix, kEffectRate, 0.075, 120.0, 42.0, 0.025, 0.07, 0.55);
        AddModalHit(mix, kEffectRate, 0.078, 470.0, plate, 0.16);
    }

    // Heavier strokes sound darker: the air above 8 kHz is only grit from the saturation.
    Biquad tone(Biquad::Type::LowPass, kEffectRate, 9000.0 - 3000.0 * u, 0.707);
    for (double& s : mix)
        s = tone.Process(s);

    Clip clip = ToClip("push" + std::to_string(level), mix, 1.0 + 1.2 * u);
    FinishOneShot(clip, 0.55 + 0.13 * level, 0.03);
    return clip;
}

Clip MakeBackSound(int level) {
    CheckLevel(level);
    const double u = level / 3.0;
    const double seconds = 0.15 + 0.20 * u;
    std::vector<double> mix(static_cast<std::size_t>(seconds * kEffectRate), 0.0);
    Rng rng(0xBAC00000u + static_cast<unsigned>(level));

    // The latch letting go.
    AddModalHit(mix, kEffectRate, 0.002, 1900.0 - 700.0 * u, kLatchModes, 0.45);
    // Pressure released: a hiss that falls in pitch, lower and longer for the heavy press.
    AddNoiseBurst(mix, kEffectRate, rng, 0.004, 0.008, 0.04 + 0.07 * u, 5000.0 - 2500.0 * u,
                  3500.0 - 2300.0 * u, 0.8, 0.9);
    // The plates reaching their open stop.
    const double stopAt = std::min(0.08 + 0.12 * u, seconds * 0.7);
    const auto stop = Lengthened(kLatchModes, 1.5 + u);
    AddModalHit(mix, kEffectRate, stopAt, 950.0 - 420.0 * u, stop, 0.25 + 0.15 * u);
    if (level >= 2) {
        // Heavy plates thud into the stop as well.
        AddThump(mix, kEffectRate, stopAt, 180.0, 80.0 - 15.0 * u, 0.02, 0.04, 0.25 * u);
    }

    Clip clip = ToClip("back" + std::to_string(level), mix, 1.0 + 0.4 * u);
    FinishOneShot(clip, 0.45 + 0.12 * level, 0.025);
    return clip;
}

}  // namespace soundgen
