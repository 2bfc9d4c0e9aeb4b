// Measures and draws one run (one font, one direction) through SDL_ttf's HarfBuzz shaping.
#pragma once

#include <string_view>

#include "ui/text/FontLibrary.h"
#include "ui/text/TextLayout.h"

namespace platform::text {

// The run's font, sized and set to the run's direction and script; null if the face cannot
// be opened. Valid until the next call that opens a font.
TTF_Font* PrepareRunFont(FontLibrary& fonts, const TextRun& run, int pixelSize, bool bold);

// The advance width of the shaped run in pixels (0 when it cannot be shaped).
int MeasureRun(FontLibrary& fonts, const TextRun& run, int pixelSize, bool bold);

// The shaped run as white glyphs with alpha coverage, as tall as the font (its top is the
// font's ascent above the baseline). Null for an empty or unshapeable run.
SurfacePtr RenderRun(FontLibrary& fonts, const TextRun& run, int pixelSize, bool bold);

}  // namespace platform::text
