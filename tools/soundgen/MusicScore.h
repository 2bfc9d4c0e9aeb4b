// The background tune as notes: tempo, chords, bass line, melody and drums of one loop.
#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

enum class Instrument { Kick, Clap, HatClosed, HatOpen, Tick, Bass, Stab, Pad, Mallet };

struct NoteEvent {
    Instrument instrument;
    double startBeat;    // from the start of the loop
    double lengthBeats;  // how long the note is held (drums ignore it)
    int midi;            // pitch; unused by drums
    double velocity;     // 0..1
};

struct Score {
    double bpm = 126.0;
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<NoteEvent> events;

    double LoopBeats() const { return static_cast<double>(beatsPerBar) * bars; }
};

// The game's tune: C major, I-V-vi-IV verses and a vi-IV-I-V middle, sixteen bars.
Score MakeBackgroundScore();

// Reads a line of notes written as "E5:1 G5:.5 r:.5", each a note name with octave (or "r"
// for a rest) and a length in beats; appends them from `startBeat` on. Throws
// std::invalid_argument naming the bad token.
double AppendMelody(std::vector<NoteEvent>& events, Instrument instrument, double startBeat,
                    std::string_view line, double velocity);

// MIDI number of a note name such as "C5", "F#4" or "Bb3"; throws std::invalid_argument.
int NoteNumber(std::string_view name);

}  // namespace soundgen
