/*
 * Turns a single note event into a mono buffer that starts at the note's attack. RenderNote picks
 * the voice, then applies the closing fade and the velocity common to all instruments. Drum voices
 * have fixed lengths and ignore the note's pitch and duration, while the pitched ones take both
 * and add room for a tail. The noise-based drums share the caller's generator, so the order in
 * which notes are rendered affects their exact samples.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Voices.h"

namespace soundgen {

namespace {

std::vector<double> Buffer(double seconds, int sampleRate) {
    return std::vector<double>(static_cast<std::size_t>(seconds * sampleRate), 0.0);
}

double TimeAt(std::size_t i, int sampleRate) {
    return static_cast<double>(i) / sampleRate;
}

std::vector<double> Kick(int sampleRate, Rng& rng) {
    auto out = Buffer(0.6, sampleRate);
    AddThump(out, sampleRate, 0.0, 160.0, 48.0, 0.035, 0.13, 1.0);
    // The beater's click keeps the kick audible on small speakers.
    AddNoiseBurst(out, sampleRate, rng, 0.0, 0.0005, 0.004, 3000.0, 2000.0, 0.8, 0.5);
    // The saturation thickens the hit and keeps it within -1 to 1 even where thump and click add
    // up; a peak of 1.0 comes out near 0.89.
    for (double& s : out)
        s = SoftClip(s * 1.4);
    return out;
}

std::vector<double> Clap(int sampleRate, Rng& rng) {
    auto out = Buffer(0.3, sampleRate);
    // Several hands a few milliseconds apart, then the room.
    for (int i = 0; i < 3; ++i)
        AddNoiseBurst(out, sampleRate, rng, i * 0.009, 0.001, 0.007, 1500.0, 1200.0, 1.1, 0.8);
    // The last burst follows the three above at the same 9 ms spacing: 0, 9, 18, then 27 ms.
    AddNoiseBurst(out, sampleRate, rng, 0.027, 0.001, 0.06, 1400.0, 1000.0, 0.9, 0.9);
    AddThump(out, sampleRate, 0.0, 260.0, 180.0, 0.02, 0.03, 0.25);
    return out;
}

std::vector<double> Hat(int sampleRate, Rng& rng, double decay) {
    // Six time constants let the envelope fall to about 0.25 percent before the buffer ends. A
    // decay of 0.018 gives 0.108 s, and 0.09 gives 0.54 s.
    auto out = Buffer(decay * 6.0, sampleRate);
    Biquad highPass(Biquad::Type::HighPass, sampleRate, 6500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            AttackDecay(TimeAt(i, sampleRate), 0.0008, decay) * highPass.Process(rng.Bipolar());
    return out;
}

std::vector<double> Tick(int sampleRate) {
    constexpr std::array<Mode, 3> kAnvil{{{1.0, 1.0, 0.06}, {2.76, 0.5, 0.03}, {5.4, 0.3, 0.015}}};
    auto out = Buffer(0.4, sampleRate);
    AddModalHit(out, sampleRate, 0.0, 1250.0, kAnvil, 0.6);
    return out;
}

std::vector<double> Bass(const NoteEvent& note, double seconds, int sampleRate) {
    // The extra 0.15 s holds the release, which has a time constant of 0.04 s and is down to
    // roughly 2 percent by the end.
    auto out = Buffer(seconds + 0.15, sampleRate);
    const double hz = MidiToHz(note.midi);
    Oscillator saw(Oscillator::Shape::Saw, sampleRate);
    Oscillator sub(Oscillator::Shape::Sine, sampleRate);
    // Starts as a plain pass-through; the loop sets the real coefficients at i = 0, before the
    // first sample is filtered. Later updates come every 32 samples to save work and keep the
    // filter's state, so the sweep from 1750 Hz towards 350 Hz does not click.
    Biquad filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeAt(i, sampleRate);
        // A plucky filter that opens on the attack: round but still heard on a phone.
        if (i % 32 == 0)
            filter.Set(Biquad::Type::LowPass, sampleRate, 350.0 + 1400.0 * std::exp(-t / 0.06),
                       1.1);
        // The sine runs at the same pitch as the saw, not an octave below, and so reinforces the
        // fundamental.
        const double tone = filter.Process(saw.Next(hz)) * 0.7 + sub.Next(hz) * 0.6;
        out[i] = tone * AttackHoldRelease(t, 0.004, seconds, 0.04);
    }
    return out;
}

// Electric-piano-like stab: a two-operator FM tone whose brightness falls away quickly.
std::vector<double> Stab(const NoteEvent& note, double seconds, int sampleRate) {
    auto out = Buffer(seconds + 0.2, sampleRate);
    const double hz = MidiToHz(note.midi);
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeAt(i, sampleRate);
        // The modulation depth sets the brightness. It falls to about a third every 0.05 s,
        // leaving almost a pure sine.
        const double index = 1.8 * std::exp(-t / 0.05);
        const double mod = std::sin(kTwoPi * modulator);
        // The second exponential keeps falling while the note is held, so a long stab fades out
        // instead of sustaining.
        out[i] = std::sin(kTwoPi * carrier + index * mod) *
                 AttackHoldRelease(t, 0.003, seconds, 0.05) * std::exp(-t / 0.3);
        carrier += hz / sampleRate;
        // At exactly twice the carrier's frequency, the modulator's sidebands land on odd
        // multiples of the note, so the tone stays in tune.
        modulator += 2.0 * hz / sampleRate;
    }
    return out;
}

// A warm bed under the stabs: two slightly detuned saws, heavily filtered.
std::vector<double> Pad(const NoteEvent& note, double seconds, int sampleRate) {
    auto out = Buffer(seconds + 0.4, sampleRate);
    const double hz = MidiToHz(note.midi);
    Oscillator a(Oscillator::Shape::Saw, sampleRate, 0.0);
    // The different starting phase keeps the two saws from jumping together at the start of the
    // note.
    Oscillator b(Oscillator::Shape::Saw, sampleRate, 0.37);
    Biquad filter(Biquad::Type::LowPass, sampleRate, 1100.0, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeAt(i, sampleRate);
        // The detuning makes the pair beat slowly: for a 440 Hz note they run at 441.32 and 438.68
        // Hz, about 2.6 beats a second.
        const double tone = a.Next(hz * 1.003) + b.Next(hz * 0.997);
        out[i] = filter.Process(tone) * 0.5 * AttackHoldRelease(t, 0.15, seconds, 0.12);
    }
    return out;
}

// Marimba-like mallet for the melody, with a soft sustained triangle underneath so longer
// notes sing on.
std::vector<double> Mallet(const NoteEvent& note, double seconds, int sampleRate) {
    // The strike rings by its own decay whatever the note's length, so even a short note needs
    // this extra second.
    auto out = Buffer(seconds + 1.0, sampleRate);
    const double hz = MidiToHz(note.midi);
    Oscillator body(Oscillator::Shape::Triangle, sampleRate);
    double vibratoPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeAt(i, sampleRate);
        // The two upper partials die within a few hundredths of a second and colour only the
        // attack; the fundamental carries the ring.
        const double strike = std::sin(kTwoPi * hz * t) * AttackDecay(t, 0.002, 0.35) +
                              0.35 * std::sin(kTwoPi * hz * 4.0 * t) * AttackDecay(t, 0.001, 0.04) +
                              0.12 * std::sin(kTwoPi * hz * 9.9 * t) * AttackDecay(t, 0.0005, 0.01);
        // The pitch wavers by at most 0.4 percent, and the depth grows over the first third of a
        // second so that the attack stays steady.
        const double vibrato =
            1.0 + 0.004 * std::sin(kTwoPi * vibratoPhase) * std::min(t * 3.0, 1.0);
        vibratoPhase += 5.5 / sampleRate;
        // The changing frequency is why the hum uses an oscillator that accumulates phase, whereas
        // the strike can compute its sines straight from t.
        const double hum = body.Next(hz * vibrato) * AttackHoldRelease(t, 0.03, seconds, 0.08);
        out[i] = strike * 0.8 + hum * 0.22;
    }
    return out;
}

}  // namespace

// The length in beats is converted first: 1.5 beats at 0.5 s each hold for 0.75 s. The pitched
// voices return more than that because of their tails, so the buffer's size is not the note's
// duration.
std::vector<double> RenderNote(const NoteEvent& note, double secondsPerBeat, int sampleRate,
                               Rng& rng) {
    const double seconds = note.lengthBeats * secondsPerBeat;
    std::vector<double> out;
    switch (note.instrument) {
        case Instrument::Kick:
            out = Kick(sampleRate, rng);
            break;
        case Instrument::Clap:
            out = Clap(sampleRate, rng);
            break;
        case Instrument::HatClosed:
            out = Hat(sampleRate, rng, 0.018);
            break;
        case Instrument::HatOpen:
            out = Hat(sampleRate, rng, 0.09);
            break;
        case Instrument::Tick:
            out = Tick(sampleRate);
            break;
        case Instrument::Bass:
            out = Bass(note, seconds, sampleRate);
            break;
        case Instrument::Stab:
            out = Stab(note, seconds, sampleRate);
            break;
        case Instrument::Pad:
            out = Pad(note, seconds, sampleRate);
            break;
        case Instrument::Mallet:
            out = Mallet(note, seconds, sampleRate);
            break;
    }
    // Every note ends exactly at silence, whatever its tail was doing.
    const std::size_t fade = std::min(out.size(), static_cast<std::size_t>(0.015 * sampleRate));
    // Works backwards from the end: i = 0 is the last sample and becomes exactly 0. At 44100 Hz
    // the fade covers 661 samples, or the whole buffer if that is shorter.
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    // Velocity comes after the voice's own saturation, so a quieter kick has the same shape, only
    // scaled down.
    for (double& s : out)
        s *= note.velocity;
    return out;
}

}  // namespace soundgen
