// Finds the interface's fonts through fontconfig, never by file path, so the game works
// wherever the font packages put their files.
#pragma once

#include "ui/text/FontFace.h"

namespace platform {

// Builds the bold and regular chains: the primary sans face (Noto Sans when installed), then
// the best face for each language the interface shows (Arabic, Hebrew, Chinese, Japanese,
// Korean, Russian), then the rest of fontconfig's sorted list for anything else. Returns empty
// chains, with an error logged, when fontconfig has no font at all.
FontChains DiscoverFonts();

}  // namespace platform
