// The tune's instruments: each renders one note on its own, ready to be mixed in.
#pragma once

#include <vector>

#include "Dsp.h"
#include "MusicScore.h"

namespace soundgen {

// Renders `note` from its onset; the result includes the release tail. `secondsPerBeat`
// turns the note's length into time; `rng` feeds the noise of the drums.
std::vector<double> RenderNote(const NoteEvent& note, double secondsPerBeat, int sampleRate,
                               Rng& rng);

}  // namespace soundgen
