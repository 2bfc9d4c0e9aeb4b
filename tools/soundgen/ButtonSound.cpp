#include "ButtonSound.h"

#include <cmath>

#include "Dsp.h"
#include "Mastering.h"
#include "Voices.h"

namespace soundgen {

Clip MakeButtonSound() {
    constexpr int kRate = 44100;
    constexpr double kSeconds = 0.06;
    std::vector<double> mix(static_cast<std::size_t>(kSeconds * kRate), 0.0);
    Rng rng(0xB077u);

    // A bubble-like pop: a sine that drops quickly in pitch, with a soft second partial.
    AddThump(mix, kRate, 0.0, 1500.0, 620.0, 0.008, 0.013, 1.0);
    AddThump(mix, kRate, 0.0, 3000.0, 1240.0, 0.008, 0.006, 0.18);
    // A tiny tick on the attack so it reads as a press on small speakers.
    AddNoiseBurst(mix, kRate, rng, 0.0, 0.0004, 0.0015, 3500.0, 3000.0, 1.5, 0.35);

    Clip clip;
    clip.name = "Button";
    clip.sampleRate = kRate;
    for (double s : mix)
        clip.samples.push_back(static_cast<float>(s));
    FinishOneShot(clip, 0.6, 0.015);
    return clip;
}

}  // namespace soundgen
