/*
 * Builds the tune's event list bar by bar from a chord table and a melody table. For each bar
 * MakeBackgroundScore adds the drums, then the bass, stabs and pad of that bar's chord, then the
 * parsed melody line. Times are in beats from the start of the loop, so nothing here depends on
 * the tempo. The events come out grouped by bar and layer, not sorted by start time.
 */
#include "MusicScore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

struct Chord {
    int bassMidi;                // root in the bass register
    std::array<int, 3> voicing;  // close triad around middle C
};

// The voicings stay between 59 and 69, so the upper notes move little from chord to chord: C to G
// goes from 60, 64, 67 to 59, 62, 67.
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};
constexpr Chord kDm{50, {62, 65, 69}};

// One chord per bar.
constexpr std::array<Chord, 16> kProgression{kC,  kG, kAm, kF, kC,  kG, kF,  kG,
                                             kAm, kF, kC,  kG, kAm, kF, kDm, kG};

// One line per bar; bar 16 walks back up into the first note of bar 1.
constexpr std::array<std::string_view, 16> kMelody{
    "E5:1 G5:.5 A5:.5 G5:1 E5:.5 C5:.5",
    "D5:1.5 B4:.5 D5:1 G5:1",
    "C6:1 B5:.5 A5:.5 E5:1 A5:1",
    "A5:1.5 G5:.5 F5:.5 E5:.5 C5:1",
    "E5:1 G5:.5 A5:.5 G5:1 E5:.5 G5:.5",
    "D5:1 G5:.5 A5:.5 B5:1 D6:1",
    "C6:1.5 A5:.5 F5:1 G5:.5 A5:.5",
    "G5:2 D5:.5 E5:.5 F5:.5 G5:.5",
    "A5:1 C6:1 B5:.5 A5:.5 E5:1",
    "F5:1 A5:1 C6:1 A5:1",
    "G5:1 E5:.5 G5:.5 C6:1 E6:1",
    "D6:2 B5:1 G5:1",
    "A5:.5 B5:.5 C6:1 B5:.5 A5:.5 E5:1",
    "F5:1 G5:.5 A5:.5 C6:1 A5:1",
    "F5:1 A5:1 D6:1 C6:1",
    "B5:1.5 A5:.5 G5:1 F5:.5 D5:.5",
};

void AddDrums(Score& score, int bar) {
    const double b = bar * score.beatsPerBar;
    // Takes a beat within the bar and shifts it to loop time: beat 2.75 of bar 3 lands on 12 +
    // 2.75 = 14.75.
    auto hit = [&](Instrument instrument, double beat, double velocity) {
        score.events.push_back({instrument, b + beat, 0.25, 0, velocity});
    };
    const bool lastBar = bar == score.bars - 1;
    hit(Instrument::Kick, 0.0, 1.0);
    hit(Instrument::Kick, 2.0, 0.95);
    if (bar % 2 == 1) hit(Instrument::Kick, 2.75, 0.6);
    hit(Instrument::Clap, 1.0, 0.85);
    hit(Instrument::Clap, 3.0, 0.9);
    if (lastBar) {
        // A little roll that hands over to the top of the loop.
        hit(Instrument::Clap, 3.5, 0.45);
        hit(Instrument::Clap, 3.75, 0.6);
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
        const bool offBeat = eighth % 2 == 1;
        // The open hat replaces the closed one on the last eighth of every fourth bar; in bar 3
        // that is loop beat 15.5.
        if (offBeat && eighth == 7 && bar % 4 == 3) {
            hit(Instrument::HatOpen, eighth * 0.5, 0.55);
        } else {
            hit(Instrument::HatClosed, eighth * 0.5, offBeat ? 0.7 : 0.4);
        }
    }
    // The factory's own percussion: a light anvil tick on the off-beats of every other bar.
    if (bar % 2 == 0) {
        hit(Instrument::Tick, 1.75, 0.5);
        hit(Instrument::Tick, 3.25, 0.35);
    }
}

void AddHarmony(Score& score, int bar, const Chord& chord) {
    const double b = bar * score.beatsPerBar;
    // Bouncy bass: root, root, octave, root, root, fifth.
    constexpr std::array<double, 6> kBassBeats{0.0, 0.75, 1.5, 2.0, 2.75, 3.5};
    // Semitones above the root: for C at 48 the bar plays 48, 48, 60, 48, 48, 55.
    constexpr std::array<int, 6> kBassSteps{0, 0, 12, 0, 0, 7};
    constexpr std::array<double, 6> kBassLengths{0.6, 0.6, 0.4, 0.6, 0.6, 0.4};
    for (std::size_t i = 0; i < kBassBeats.size(); ++i)
        score.events.push_back({Instrument::Bass, b + kBassBeats[i], kBassLengths[i],
                                chord.bassMidi + kBassSteps[i], i == 0 ? 1.0 : 0.8});
    // Off-beat chord stabs over a soft held pad.
    for (int beat = 0; beat < score.beatsPerBar; ++beat)
        for (int note : chord.voicing)
            score.events.push_back({Instrument::Stab, b + beat + 0.5, 0.3, note, 0.55});
    // The pad is held 0.1 beat short of the bar, so its hold ends before the next chord's pad
    // starts.
    for (int note : chord.voicing)
        score.events.push_back({Instrument::Pad, b, score.beatsPerBar - 0.1, note, 0.5});
}

}  // namespace

int NoteNumber(std::string_view name) {
    const auto bad = [&] {
        throw std::invalid_argument("bad note name '" + std::string(name) + "'");
    };
    // bad() throws, so the code after each check can rely on it. This one also makes reading
    // name[1] below valid.
    if (name.size() < 2) bad();
    constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') bad();
    // Counted from C, because the octave number changes at C and not at A.
    int semitone = kSemitones[static_cast<std::size_t>(letter - 'A')];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // The octave must be all that is left of the name, so a bare "C#" and "C5x" are both rejected.
    if (error != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) bad();
    // C5 gives 12 * 6 + 0 = 72 and Bb3 gives 12 * 4 + 10 = 58. A flat on C makes the semitone -1,
    // so Cb4 lands on 59, just below C4.
    return 12 * (octave + 1) + semitone;
}

// Returns the beat just after the last note or rest, so a caller can check the length or carry on
// from there. If a token is bad, the notes before it have already been appended.
double AppendMelody(std::vector<NoteEvent>& events, Instrument instrument, double startBeat,
                    std::string_view line, double velocity) {
    double beat = startBeat;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        // For the last token find returns npos, which min turns into the end of the line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        const std::string_view token = line.substr(at, end - at);
        at = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("note '" + std::string(token) + "' has no length");
        const std::string length(token.substr(colon + 1));
        double beats = 0;
        try {
            std::size_t used = 0;
            beats = std::stod(length, &used);
            // stod stops quietly at the first character it cannot use, so "1x" is caught by
            // comparing the count. This throw and stod's own land in the same handler, which names
            // the token.
            if (used != length.size() || beats <= 0) throw std::invalid_argument("length");
        } catch (const std::exception&) {
            throw std::invalid_argument("note '" + std::string(token) + "' has a bad length");
        }
        const std::string_view pitch = token.substr(0, colon);
        // A rest adds no event but still moves the beat on below.
        if (pitch != "r") {
            // Notes on the beat are played a touch harder.
            const bool onBeat = beat == static_cast<double>(static_cast<long>(beat));
            // With the melody's velocity of 0.9, a note at beat 4 keeps 0.9 and one at 4.5 gets
            // 0.765.
            events.push_back(
                {instrument, beat, beats, NoteNumber(pitch), velocity * (onBeat ? 1.0 : 0.85)});
        }
        beat += beats;
    }
    return beat;
}

Score MakeBackgroundScore() {
    Score score;
    for (int bar = 0; bar < score.bars; ++bar) {
        AddDrums(score, bar);
        AddHarmony(score, bar, kProgression[static_cast<std::size_t>(bar)]);
        const double start = bar * score.beatsPerBar;
        const double end = AppendMelody(score.events, Instrument::Mallet, start,
                                        kMelody[static_cast<std::size_t>(bar)], 0.9);
        // The exact comparison holds because the table's lengths are multiples of half a beat,
        // which doubles add without rounding.
        if (end != start + score.beatsPerBar)
            throw std::logic_error("melody bar " + std::to_string(bar + 1) +
                                   " is not one bar long");
    }
    return score;
}

}  // namespace soundgen
