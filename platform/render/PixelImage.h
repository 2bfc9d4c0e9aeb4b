// Pixels ready to draw: premultiplied ARGB (alpha in the top byte, as the frame image holds
// them), with halved copies down to one pixel so that a picture drawn small is filtered from
// the copy nearest its size instead of skipping texels.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/PartMemo.h"

struct SDL_Surface;

namespace platform {

struct PixelLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class MipChain {
  public:
    // From an RGBA32 surface; `grey` turns it into shades of grey first (alpha kept).
    static MipChain FromSurface(SDL_Surface* rgba, bool grey);
    // From white glyphs whose coverage is the alpha (rendered text, ARGB8888).
    static MipChain FromCoverage(SDL_Surface* argb);
    // The outline of a coverage image: each pixel the most coverage found at `radius` pixels
    // in the eight compass directions, on a picture `radius` bigger all round. One draw of it
    // replaces eight shifted draws of the text.
    static MipChain OutlineOf(const MipChain& coverage, int radius);

    // Tells pictures apart: two chains with the same id hold the same pixels. A new chain
    // (a picture loaded, a text rendered) takes a number no chain had before.
    std::uint64_t id() const { return id_; }

    int levelCount() const { return static_cast<int>(levels_.size()); }
    const PixelLevel& level(int i) const { return levels_[static_cast<std::size_t>(i)]; }
    bool empty() const { return levels_.empty(); }
    // Whether every pixel is fully opaque (drawn without blending).
    bool opaque() const { return opaque_; }

    // The part (x, y, w, h in texels of `level`) resampled to outW x outH pixels, made on
    // first use and kept (PartMemo.h): a picture drawn upright at one size frame after frame (a
    // sprite, a stretched slice of a panel) is then copied pixel for pixel instead of being
    // filtered anew each time. No pixels when the part is too large to keep.
    PixelView ResampledPart(int level, int x, int y, int w, int h, int outW, int outH) const;
    // Whether every texel of the part (in `level`) is the same, and which; looked at once and
    // kept. The middle of a nine-slice usually is, and is then filled instead of sampled.
    bool UniformPart(int level, int x, int y, int w, int h, std::uint32_t* colour) const;
    // A box of texels inside the part (x, y, w, h) that are all fully opaque, as large as a
    // greedy look finds (the part with its see-through edges and rounded corners shaved off);
    // [x0, x1) x [y0, y1) in texels of the level, empty when there is none. Looked at once and
    // kept.
    struct TexelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    TexelBox OpaqueInside(int level, int x, int y, int w, int h) const;

  private:
    static std::uint64_t NextId();
    std::uint64_t id_ = NextId();
    void BuildLevels();
    std::vector<PixelLevel> levels_;
    bool opaque_ = false;
};

}  // namespace platform
