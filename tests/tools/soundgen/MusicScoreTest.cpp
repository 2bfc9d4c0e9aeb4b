/*
 * Checks the path from written notes to a finished score. Note names become numbers through
 * NoteNumber, AppendMelody turns a line of name:length tokens into timed events, and the
 * background score must keep its events within the loop. Bad names and tokens have to throw
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MusicScore.h"

namespace soundgen {
namespace {

TEST(MusicScoreTest, NamesNotesLikeMidi) {
    // A -1 marks a name that must be rejected. The others follow 12 * (octave + 1) + semitone, so
    // B9 is 120 + 11 = 131 and is accepted although MIDI stops at 127.
    const std::pair<const char*, int> cases[] = {
        {"C4", 60}, {"A4", 69}, {"F#4", 66}, {"Bb3", 58}, {"C-1", -1}, {"B9", 131}, {"E5", 76},
    };
    for (const auto& [name, midi] : cases) {
        if (midi < 0) {
            EXPECT_THROW(NoteNumber(name), std::invalid_argument) << name;
        } else {
            EXPECT_EQ(NoteNumber(name), midi) << name;
        }
    }
    for (const char* bad : {"", "H4", "C", "C#", "c4", "C44", "C4x"})
        EXPECT_THROW(NoteNumber(bad), std::invalid_argument) << bad;
}

TEST(MusicScoreTest, MelodyLinesAdvanceByTheirLengthsAndSkipRests) {
    std::vector<NoteEvent> events;
    // Starting at beat 8, E5 lasts to 9, the rest to 9.5, G5 to 10 and C6 to 12, the returned end.
    const double end = AppendMelody(events, Instrument::Mallet, 8.0, "E5:1  r:.5 G5:.5 C6:2", 1.0);
    EXPECT_DOUBLE_EQ(end, 12.0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_DOUBLE_EQ(events[0].startBeat, 8.0);
    EXPECT_DOUBLE_EQ(events[1].startBeat, 9.5);
    EXPECT_EQ(events[1].midi, 79);
    EXPECT_DOUBLE_EQ(events[2].lengthBeats, 2.0);
    EXPECT_LT(events[1].velocity, events[0].velocity) << "off-beat notes are softer";
}

TEST(MusicScoreTest, RejectsMalformedMelodyTokens) {
    for (const char* bad : {"E5", "E5:", "E5:x", "E5:-1", "E5:1q", "Q5:1"}) {
        std::vector<NoteEvent> events;
        EXPECT_THROW(AppendMelody(events, Instrument::Mallet, 0, bad, 1.0), std::invalid_argument)
            << bad;
    }
}

TEST(MusicScoreTest, BackgroundScoreStaysInsideTheLoopAndInARange) {
    const Score score = MakeBackgroundScore();
    ASSERT_FALSE(score.events.empty());
    for (const NoteEvent& e : score.events) {
        EXPECT_GE(e.startBeat, 0.0);
        // A start exactly at LoopBeats would already belong to the next pass.
        EXPECT_LT(e.startBeat, score.LoopBeats());
        EXPECT_GT(e.velocity, 0.0);
        EXPECT_LE(e.velocity, 1.0);
        if (e.instrument == Instrument::Mallet) {
            EXPECT_GE(e.midi, NoteNumber("G4"));
            EXPECT_LE(e.midi, NoteNumber("G6"));
        }
    }
}

}  // namespace
}  // namespace soundgen
