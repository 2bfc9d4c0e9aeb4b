// Pixels loaded from a PNG, kept as straight-alpha RGBA, and turned on first draw into the
// premultiplied, halved copies the rasterizer draws from. A grey copy (luminance, alpha kept)
// is made on demand for the grey material.
//
// A picture loaded from a file is only looked at (its size, from the PNG header) when it is
// loaded; its pixels are decoded when it is first drawn, so a run that draws nothing (a
// headless run without screenshots) decodes nothing. With DecodeAhead on (a windowed run) each
// picture is decoded as soon as it is loaded, on a few threads of its own, and a first draw
// waits only for what is not done yet. A file that turns out to be damaged when decoded is
// reported in the log and draws nothing.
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
    // Reads the file's size now and its pixels later (above); nothing when it is not a
    // picture that can be read.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& file);
    // A texture of one colour (tests, placeholders).
    static std::shared_ptr<Texture2D> Solid(int w, int h, std::uint32_t rgba);

    // Pictures loaded from now on are decoded at once in the background.
    static void DecodeAhead(bool ahead);

    int width() const { return width_; }
    int height() const { return height_; }
    // The decoded pixels (decoded now if they were not yet).
    SDL_Surface* surface();

    const MipChain& Mips(bool grey);

    static void RegisterLoader();

  private:
    struct Pending;
    Texture2D(std::string file, int width, int height);
    void Decoded();
    std::string file_;
    std::shared_ptr<Pending> pending_;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<MipChain> mips_, greyMips_;
};

}  // namespace platform
