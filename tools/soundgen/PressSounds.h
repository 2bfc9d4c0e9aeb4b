// The press plates' sounds, one per speed band of the press (0 slowest .. 3 fastest and
// heaviest): "push" when the plates slam shut, "back" when they spring open again.
#pragma once

#include "Clip.h"

namespace soundgen {

inline constexpr int kPressLevels = 4;

// A hydraulic thump with a metal clank; lower, longer, louder and crunchier as `level` rises.
Clip MakePushSound(int level);

// A pneumatic release hiss with a latch clack; deeper and longer as `level` rises.
Clip MakeBackSound(int level);

}  // namespace soundgen
