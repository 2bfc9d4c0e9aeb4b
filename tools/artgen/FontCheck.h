// Which installed font the art's text will actually be drawn with.
#pragma once

#include <string>

namespace artgen {

// The family fontconfig picks for a bold request of `family`; empty if none at all.
std::string MatchedFontFamily(const std::string& family);

// Frees cairo's and fontconfig's process-wide font caches. Call once at the very end, when
// no cairo object is alive any more, so leak checkers see a clean exit.
void ReleaseFontCaches();

}  // namespace artgen
