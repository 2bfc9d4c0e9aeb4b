/*
 * Implements the sample-by-sample building blocks of the synthesis. Oscillators and filters carry
 * state from one call to the next, so each voice needs its own instance and must feed it samples
 * in order. The envelopes and conversions are pure functions of their arguments.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// The state must never be 0, since the shifts would then yield 0 forever. The constructor replaces
// a zero seed, and the steps keep a nonzero state nonzero.
std::uint64_t Rng::NextU64() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Rng::Uniform() {
    // Top 53 bits give every representable double in [0, 1) with equal spacing.
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

// Removes the aliasing step of a naive saw or square around a discontinuity at phase 0.
double PolyBlep(double t, double dt) {
    // Just after the wrap: with dt = 0.01 and t = 0.005 the result is -0.25, which lifts the saw
    // from -0.99 to -0.74. The branch below mirrors this just before the wrap, giving +0.25 at t =
    // 0.995.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Next(double frequency) {
    // Limiting the step to half a cycle lets the single subtraction below bring the phase back
    // under 1.
    const double dt = std::clamp(frequency / sampleRate_, 0.0, 0.5);
    double out = 0.0;
    switch (shape_) {
        case Shape::Sine:
            out = std::sin(kTwoPi * phase_);
            break;
        case Shape::Saw:
            out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Shape::Square:
            out = phase_ < pulseWidth_ ? 1.0 : -1.0;
            out += PolyBlep(phase_, dt);
            // Shifting the phase by the pulse width puts the falling edge at 0, where PolyBlep
            // expects it; the sign is reversed because this edge goes down.
            out -= PolyBlep(std::fmod(phase_ + 1.0 - pulseWidth_, 1.0), dt);
            break;
        case Shape::Triangle:
            // Its harmonics fall off as 1/n^2, so the naive form aliases too little to hear.
            out = 4.0 * std::abs(phase_ - 0.5) - 1.0;
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

void Biquad::Set(Type type, double sampleRate, double frequency, double q, double gainDb) {
    // Keeps w0 strictly between 0 and pi, so alpha stays positive for a positive q.
    frequency = std::clamp(frequency, 10.0, sampleRate * 0.49);
    const double w0 = kTwoPi * frequency / sampleRate;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
        case Type::LowPass:
            b0 = (1.0 - cosw) / 2.0;
            b1 = 1.0 - cosw;
            b2 = b0;
            a0 = 1.0 + alpha;
            a1 = -2.0 * cosw;
            a2 = 1.0 - alpha;
            break;
        case Type::HighPass:
            b0 = (1.0 + cosw) / 2.0;
            b1 = -(1.0 + cosw);
            b2 = b0;
            a0 = 1.0 + alpha;
            a1 = -2.0 * cosw;
            a2 = 1.0 - alpha;
            break;
        case Type::BandPass:
            // Constant 0 dB peak gain.
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            a0 = 1.0 + alpha;
            a1 = -2.0 * cosw;
            a2 = 1.0 - alpha;
            break;
        case Type::Peak: {
            // Dividing by 40 gives the square root of the amplitude gain, because the peak reaches
            // a * a: for 12 dB, a is about 2 and the centre gain about 4.
            const double a = std::pow(10.0, gainDb / 40.0);
            b0 = 1.0 + alpha * a;
            b1 = -2.0 * cosw;
            b2 = 1.0 - alpha * a;
            a0 = 1.0 + alpha / a;
            a1 = -2.0 * cosw;
            a2 = 1.0 - alpha / a;
            break;
        }
    }
    // Scaling by a0 here spares Process a division per sample. The past inputs and outputs are
    // left alone.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

double Biquad::Process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void OnePole::SetCutoff(double sampleRate, double cutoff) {
    coeff_ = 1.0 - std::exp(-kTwoPi * cutoff / sampleRate);
}

double OnePole::LowPass(double x) {
    state_ += coeff_ * (x - state_);
    return state_;
}

// With an attack of 0 the linear branch is never entered, so nothing is divided by zero.
double AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double AttackHoldRelease(double t, double attack, double hold, double release) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    // The hold time counts from t = 0, not from the end of the attack, so it should be no shorter
    // than the attack.
    if (t < hold) return 1.0;
    return std::exp(-(t - hold) / release);
}

double SoftClip(double x) {
    return std::tanh(x);
}

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace soundgen
