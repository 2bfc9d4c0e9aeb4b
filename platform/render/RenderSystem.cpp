#include "render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "render/Camera.h"
#include "render/RenderContext.h"
#include "render/Renderable.h"
#include "render/Screen.h"

namespace platform {

RenderSystem::RenderSystem() {
    current_ = this;
}

RenderSystem::~RenderSystem() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
}

bool RenderSystem::Init(int width, int height, SDL_Window* window) {
    window_ = window;
    return MakeTarget(width, height);
}

bool RenderSystem::MakeTarget(int width, int height) {
    if (target_) SDL_FreeSurface(target_);
    target_ = nullptr;
    width = std::max(1, width);
    height = std::max(1, height);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target_) {
        Log::Error(std::string("cannot make the frame image: ") + SDL_GetError());
        return false;
    }
    // Shown as it is: the window copy ignores the alpha channel.
    SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
    Screen::SetSize(width, height);
    return true;
}

void RenderSystem::Resize(int width, int height) {
    if (target_ && target_->w == width && target_->h == height) return;
    MakeTarget(width, height);
}

void RenderSystem::Shutdown() {
    if (target_) SDL_FreeSurface(target_);
    target_ = nullptr;
}

void RenderSystem::Render() {
    if (!target_) return;
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::Black();
    SDL_FillRect(target_, nullptr,
                 SDL_MapRGBA(target_->format, Color::ToByte(bg.r), Color::ToByte(bg.g),
                             Color::ToByte(bg.b), 255));
    SDL_LockSurface(target_);
    RenderContext ctx(static_cast<std::uint32_t*>(target_->pixels), target_->pitch / 4, target_->w,
                      target_->h);
    std::vector<Renderable*> world, overlay;
    for (Renderable* r : Renderable::all())
        (r->drawnOverWorld() ? overlay : world).push_back(r);
    std::stable_sort(world.begin(), world.end(), [](Renderable* a, Renderable* b) {
        if (a->sortingLayerIndex() != b->sortingLayerIndex())
            return a->sortingLayerIndex() < b->sortingLayerIndex();
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->sortingDepth() > b->sortingDepth();
    });
    std::stable_sort(overlay.begin(), overlay.end(), [](Renderable* a, Renderable* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (Renderable* r : world)
        r->Draw(ctx, cam);
    for (Renderable* r : overlay)
        r->Draw(ctx, cam);
    SDL_UnlockSurface(target_);
    lastDrawCalls_ = ctx.drawCalls();
    lastPixelsDrawn_ = ctx.pixelsDrawn();
    rendered_ = true;

    if (window_) {
        SDL_Surface* ws = SDL_GetWindowSurface(window_);
        if (ws) {
            SDL_BlitSurface(target_, nullptr, ws, nullptr);
            SDL_UpdateWindowSurface(window_);
        }
    }
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) const {
    if (!target_ || !rendered_) {
        Log::TellError("no frame has been drawn yet, so there is no screenshot for " +
                       file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The frame is opaque; its alpha channel only carries blending's rounding, so the picture
    // is written without one.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) {
        Log::TellError("screenshot cannot be made for " + file.string() + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(opaque, file.string().c_str()) == 0;
    SDL_FreeSurface(opaque);
    if (!ok) {
        Log::TellError("screenshot cannot be written to " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
