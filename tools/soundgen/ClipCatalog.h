// Every sound the game loads from sound/, in the order of its sound table.
#pragma once

#include <vector>

#include "Clip.h"

namespace soundgen {

std::vector<Clip> MakeAllClips();

}  // namespace soundgen
