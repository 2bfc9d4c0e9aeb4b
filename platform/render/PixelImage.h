// Pixels ready to draw: premultiplied ARGB (alpha in the top byte, as the frame image holds
// them), with halved copies down to one pixel so that a picture drawn small is filtered from
// the copy nearest its size instead of skipping texels.
#pragma once

#include <cstdint>
#include <vector>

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

    int levelCount() const { return static_cast<int>(levels_.size()); }
    const PixelLevel& level(int i) const { return levels_[static_cast<std::size_t>(i)]; }
    bool empty() const { return levels_.empty(); }
    // Whether every pixel is fully opaque (drawn without blending).
    bool opaque() const { return opaque_; }

  private:
    void BuildLevels();
    std::vector<PixelLevel> levels_;
    bool opaque_ = false;
};

}  // namespace platform
