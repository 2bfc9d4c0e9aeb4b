#include "Music.h"

#include <cmath>
#include <stdexcept>

#include "Dsp.h"
#include "Effects.h"
#include "Instruments.h"
#include "Mastering.h"
#include "MusicScore.h"

namespace soundgen {

namespace {

// Mix levels and effect sends per instrument.
struct Channel {
    double gain;
    double echoSend;
    double reverbSend;
};

Channel ChannelOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Kick:
            return {0.65, 0.0, 0.02};
        case Instrument::Clap:
            return {0.6, 0.0, 0.25};
        case Instrument::HatClosed:
            return {0.22, 0.0, 0.05};
        case Instrument::HatOpen:
            return {0.18, 0.0, 0.1};
        case Instrument::Tick:
            return {0.10, 0.3, 0.2};
        case Instrument::Bass:
            return {0.38, 0.0, 0.0};
        case Instrument::Stab:
            return {0.11, 0.0, 0.25};
        case Instrument::Pad:
            return {0.055, 0.0, 0.35};
        case Instrument::Mallet:
            return {0.42, 0.35, 0.25};
    }
    return {0.0, 0.0, 0.0};
}

// Adds `note` into the loop, wrapping whatever runs past the end back to the start.
void AddWrapped(std::vector<double>& loop, const std::vector<double>& note, std::size_t start,
                double gain) {
    for (std::size_t i = 0; i < note.size(); ++i)
        loop[(start + i) % loop.size()] += note[i] * gain;
}

}  // namespace

Clip MakeBackgroundMusic() {
    const Score score = MakeBackgroundScore();
    const double secondsPerBeat = 60.0 / score.bpm;
    const double samplesPerBeat = secondsPerBeat * kMusicRate;
    // A whole number of samples per beat keeps every bar, and so the seam, sample-exact.
    if (samplesPerBeat != std::floor(samplesPerBeat))
        throw std::logic_error("the tempo does not give a whole number of samples per beat");
    const auto loopSamples = static_cast<std::size_t>(samplesPerBeat * score.LoopBeats());

    std::vector<double> dry(loopSamples, 0.0), echoBus(loopSamples, 0.0),
        reverbBus(loopSamples, 0.0);
    Rng rng(0xB6A1u);
    for (const NoteEvent& note : score.events) {
        const std::vector<double> rendered = RenderNote(note, secondsPerBeat, kMusicRate, rng);
        const auto start = static_cast<std::size_t>(std::lround(note.startBeat * samplesPerBeat));
        const Channel channel = ChannelOf(note.instrument);
        AddWrapped(dry, rendered, start, channel.gain);
        if (channel.echoSend > 0)
            AddWrapped(echoBus, rendered, start, channel.gain * channel.echoSend);
        if (channel.reverbSend > 0)
            AddWrapped(reverbBus, rendered, start, channel.gain * channel.reverbSend);
    }

    // A dotted-eighth echo on the melody, and the room for everything.
    const std::vector<double> echoes =
        ProcessLooped(Echo(kMusicRate, secondsPerBeat * 0.75, 0.35), echoBus);
    for (std::size_t i = 0; i < loopSamples; ++i)
        reverbBus[i] += echoes[i] * 0.5;
    const std::vector<double> room = ProcessLooped(Reverb(kMusicRate, 0.55, 0.4), reverbBus);

    Clip clip;
    clip.name = "BGM";
    clip.sampleRate = kMusicRate;
    clip.loops = true;
    clip.samples.reserve(loopSamples);
    for (std::size_t i = 0; i < loopSamples; ++i)
        clip.samples.push_back(static_cast<float>(SoftClip(dry[i] + echoes[i] + room[i] * 0.8)));
    // No fades: the loop has no edges. Mean removal and scaling keep it seamless.
    RemoveDc(clip.samples);
    // Below the effects: the press must stay audible over the music.
    NormalizePeak(clip.samples, 0.72);
    return clip;
}

}  // namespace soundgen
