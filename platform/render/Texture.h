// Pixels loaded from a PNG, kept as straight-alpha RGBA, and turned on first draw into the
// premultiplied, halved copies the rasterizer draws from. A grey copy (luminance, alpha kept)
// is made on demand for the grey material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "render/PixelImage.h"
#include "resources/Asset.h"

struct SDL_Surface;

namespace platform {

class Texture2D : public Asset {
  public:
    // Takes ownership of the surface (converted to RGBA32 if it is not).
    explicit Texture2D(SDL_Surface* surface);
    ~Texture2D() override;
    static std::shared_ptr<Texture2D> LoadFile(const std::string& file);
    // A texture of one colour (tests, placeholders).
    static std::shared_ptr<Texture2D> Solid(int w, int h, std::uint32_t rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }

    const MipChain& Mips(bool grey);

    static void RegisterLoader();

  private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<MipChain> mips_, greyMips_;
};

}  // namespace platform
