// The looping background music.
#pragma once

#include "Clip.h"

namespace soundgen {

inline constexpr int kMusicRate = 22050;

// Renders the background tune as one seamless loop: note tails, echo and reverb that run
// past the end are folded back into the start, so the last sample runs on into the first.
Clip MakeBackgroundMusic();

}  // namespace soundgen
