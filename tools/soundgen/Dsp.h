// Small synthesis toolkit for the sound generator: a seeded noise source, oscillators,
// envelopes and filters. Everything is deterministic so that the generated clips are the
// same on every run and every machine.
#pragma once

#include <cstdint>
#include <numbers>

namespace soundgen {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift64*: fast, seeded, identical output everywhere (std::uniform_*_distribution is not).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t NextU64();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1): white noise.
    double Bipolar() { return 2.0 * Uniform() - 1.0; }

  private:
    std::uint64_t state_;
};

// Phase accumulator with band-limited (polyBLEP) saw and square, plus sine and triangle.
class Oscillator {
  public:
    enum class Shape { Sine, Saw, Square, Triangle };
    Oscillator(Shape shape, double sampleRate, double phase = 0.0)
        : shape_(shape), sampleRate_(sampleRate), phase_(phase) {}
    // One sample at the given frequency; advances the phase.
    double Next(double frequency);
    void SetPulseWidth(double width) { pulseWidth_ = width; }

  private:
    Shape shape_;
    double sampleRate_;
    double phase_;
    double pulseWidth_ = 0.5;
};

// RBJ cookbook biquad (direct form I).
class Biquad {
  public:
    enum class Type { LowPass, HighPass, BandPass, Peak };
    Biquad() = default;
    Biquad(Type type, double sampleRate, double frequency, double q, double gainDb = 0.0) {
        Set(type, sampleRate, frequency, q, gainDb);
    }
    // Recomputes coefficients and keeps the state, so a filter can sweep smoothly.
    void Set(Type type, double sampleRate, double frequency, double q, double gainDb = 0.0);
    double Process(double x);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass; also gives a high-pass as input minus low-pass.
class OnePole {
  public:
    OnePole(double sampleRate, double cutoff) { SetCutoff(sampleRate, cutoff); }
    void SetCutoff(double sampleRate, double cutoff);
    double LowPass(double x);
    double HighPass(double x) { return x - LowPass(x); }

  private:
    double coeff_ = 0;
    double state_ = 0;
};

// Attack-decay envelope: linear rise over `attack` seconds, then exponential fall with the
// time constant `decay` seconds. Zero before t = 0.
double AttackDecay(double t, double attack, double decay);

// Attack-hold-release for sustained notes: linear attack, flat at 1 until `hold`, then an
// exponential release with the time constant `release`.
double AttackHoldRelease(double t, double attack, double hold, double release);

// Soft saturation that keeps small signals linear and rounds off large ones.
double SoftClip(double x);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double note);

}  // namespace soundgen
