// The interface click the game plays on every button press.
#pragma once

#include "Clip.h"

namespace soundgen {

// A short soft pop, about 60 ms.
Clip MakeButtonSound();

}  // namespace soundgen
