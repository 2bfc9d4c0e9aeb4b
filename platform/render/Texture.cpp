#include "render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/Log.h"
#include "resources/Resources.h"

namespace platform {

Texture2D::Texture2D(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = conv;
    }
    surface_ = surface;
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture2D::~Texture2D() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        Log::Error("image cannot be read: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return std::make_shared<Texture2D>(s);
}

std::shared_ptr<Texture2D> Texture2D::Solid(int w, int h, std::uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::uint8_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    return std::make_shared<Texture2D>(s);
}

const MipChain& Texture2D::Mips(bool grey) {
    auto& slot = grey ? greyMips_ : mips_;
    if (!slot) slot = std::make_unique<MipChain>(MipChain::FromSurface(surface_, grey));
    return *slot;
}

void Texture2D::RegisterLoader() {
    Resources::RegisterLoader<Texture2D>([](std::string_view path) -> std::shared_ptr<Asset> {
        auto file = Resources::Resolve(path, {".png", ".jpg"});
        if (!file) {
            Log::Error("image not found: " + std::string(path));
            return nullptr;
        }
        auto t = LoadFile(file->string());
        if (t) t->set_name(file->stem().string());
        return t;
    });
}

}  // namespace platform
