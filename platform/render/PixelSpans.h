// The rasterizer's innermost loops over a row of pixels, four at a time with SSE2 where the
// processor has it (every x86-64 does), one at a time otherwise; both give exactly the values
// of PixelMath.h.
#pragma once

#include <cstdint>

#include "render/PixelMath.h"

namespace platform::pixel {

// dst[i] = Over(tint(src[i]), dst[i]).
void TintOver(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& tint);
// dst[i] = tint(src[i]).
void TintCopy(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& tint);
// dst[i] = Over(colour, dst[i]).
void FillOver(std::uint32_t* dst, std::uint32_t colour, int n);

// A row of pixels filtered from a picture: texel positions in 16.16 fixed point (already
// shifted half a texel), stepping (dux, duy) per pixel, the texels used clamped to
// [minX, maxX] x [minY, maxY]. Each pixel is the four texels around its position mixed by
// Bilinear, tinted, and blended over (or, when `blend` is false, put in place of) dst.
// Pixels whose four texels are all clear are left alone.
struct TexelWalk {
    const std::uint32_t* texels;
    int stride;
    int minX, maxX, minY, maxY;
    long long ux, uy, dux, duy;
};
void FilteredRow(std::uint32_t* dst, int n, const TexelWalk& walk, const Tint& tint, bool blend);

}  // namespace platform::pixel
