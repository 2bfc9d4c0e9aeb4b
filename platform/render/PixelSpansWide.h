// The filtered row loop eight pixels at a time, for processors with AVX2 (which fetches the
// eight pixels' texels in one gather each). Built apart with AVX2 switched on and called only
// where the processor has it; it gives exactly the values of the four-at-a-time loop.
#pragma once

#include <cstdint>

#include "render/PixelSpans.h"

namespace platform::pixel {

// Whether the eight-pixel loop runs: the processor has it and it is allowed (built without
// AVX2, so any processor may ask).
bool WideRowsAvailable();
// Allowed by default; the tests and benchmarks turn it off to reach the four-pixel loop.
void AllowWideRows(bool allowed);

// Filters the first pixels of the row, a multiple of eight, where all four texels of each lie
// inside the walk's box (the caller has made sure); returns how many it did.
int FilteredInsideWide(std::uint32_t* dst, int n, const TexelWalk& walk, const Tint& tint,
                       bool blend);

}  // namespace platform::pixel
