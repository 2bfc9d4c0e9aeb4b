// Building blocks shared by the effect sounds: each adds one layer into a sample buffer.
#pragma once

#include <span>
#include <vector>

#include "Dsp.h"

namespace soundgen {

// One partial of a struck metal part.
struct Mode {
    double ratio;  // frequency relative to the hit's base frequency
    double gain;
    double decay;  // exponential time constant, seconds
};

// A struck resonant object (plate, latch, bolt): decaying sines at inharmonic ratios.
void AddModalHit(std::vector<double>& out, int sampleRate, double start, double baseHz,
                 std::span<const Mode> modes, double gain);

// A pitched thump whose frequency glides from `startHz` down to `endHz`.
void AddThump(std::vector<double>& out, int sampleRate, double start, double startHz, double endHz,
              double glide, double decay, double gain);

// Band-passed noise with a centre that glides from `fromHz` to `toHz` over the burst.
void AddNoiseBurst(std::vector<double>& out, int sampleRate, Rng& rng, double start, double attack,
                   double decay, double fromHz, double toHz, double q, double gain);

// Crackle of buckling metal: many tiny band-passed grains spread over `spread` seconds.
void AddCrunch(std::vector<double>& out, int sampleRate, Rng& rng, double start, double spread,
               int grains, double lowHz, double highHz, double gain);

}  // namespace soundgen
