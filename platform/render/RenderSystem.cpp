/*
 * Turns the registered renderables into a frame image, and that image into a window picture or a
 * PNG. Render sorts them into a world group and an overlay group, has them record into one of two
 * display lists used in turn, and passes that list and the previous one to the composer, which
 * draws into target_. With a window, Present then copies the changed rectangles to its surface.
 * MakeTarget replaces the image and resets what is known about the last frame, so the next one is
 * composed without a previous list and copied whole. Init must succeed before Render does
 * anything.
 */
#include "render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Log.h"
#include "render/Camera.h"
#include "render/PartMemo.h"
#include "render/RenderContext.h"
#include "render/Renderable.h"
#include "render/Screen.h"

namespace platform {

RenderSystem::RenderSystem() {
    current_ = this;
}

// An older instance destroyed after a newer one was made leaves current_ alone, because it then
// points at the newer one.
RenderSystem::~RenderSystem() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
}

bool RenderSystem::Init(int width, int height, SDL_Window* window) {
    window_ = window;
    lastWindowSurface_ = nullptr;
    return MakeTarget(width, height);
}

// On failure target_ stays null, which Render, CopyChanged and SaveScreenshot test for before they
// touch the image.
bool RenderSystem::MakeTarget(int width, int height) {
    if (target_) SDL_FreeSurface(target_);
    target_ = nullptr;
    // The new image holds nothing of the last list, so comparing against that list would leave
    // parts undrawn.
    previousDrawn_ = false;
    presentWhole_ = true;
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
    PartMemo::ForThisThread().FitFrame(width, height);
    return true;
}

void RenderSystem::Resize(int width, int height) {
    // Keeping the image when the size is the same also keeps the last list usable for comparison.
    if (target_ && target_->w == width && target_->h == height) return;
    MakeTarget(width, height);
}

void RenderSystem::Shutdown() {
    if (target_) SDL_FreeSurface(target_);
    target_ = nullptr;
    previousDrawn_ = false;
}

void RenderSystem::Render() {
    if (!target_) return;
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::Black();
    const std::uint32_t background = SDL_MapRGBA(target_->format, Color::ToByte(bg.r),
                                                 Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
    lastBackground_ = background;
    // The index flips between 0 and 1: when it was 0, this frame records into lists_[1] and
    // lists_[0] stays untouched as the previous frame until Compose has read it.
    list_ = 1 - list_;
    DisplayList& list = lists_[list_];
    const DisplayList& previous = lists_[1 - list_];
    list.Begin(target_->w, target_->h);
    RenderContext ctx(list);

    // Sorting: layer, order in the layer, farther first; ties keep the order of registration.
    world_.clear();
    overlay_.clear();
    const auto& all = Renderable::all();
    // The position in the registration list is stored as the last sorting key. Overlay entries get
    // layer and depth 0, as their sort ignores both.
    for (std::uint32_t i = 0; i < all.size(); ++i) {
        Renderable* r = all[i];
        if (r->drawnOverWorld())
            overlay_.push_back({0, r->sortingOrder(), 0, i, r});
        else
            world_.push_back({r->sortingLayerIndex(), r->sortingOrder(), r->sortingDepth(), i, r});
    }
    // std::sort may reorder equal elements, so comparing the index last keeps ties from flickering
    // between frames. With equal layer and order, depth 5 is drawn before depth 2, which then
    // covers it.
    std::sort(world_.begin(), world_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    std::sort(overlay_.begin(), overlay_.end(), [](const Sorted& a, const Sorted& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (const Sorted& s : world_)
        s.renderable->Draw(ctx, cam);
    for (const Sorted& s : overlay_)
        s.renderable->Draw(ctx, cam);

    SDL_LockSurface(target_);
    // The pitch is in bytes and a pixel takes 4, so a pitch of 2160 becomes a row step of 540
    // pixels.
    FramePixels frame{static_cast<std::uint32_t*>(target_->pixels), target_->pitch / 4, target_->w,
                      target_->h};
    composer_.Compose(list, previousDrawn_ ? &previous : nullptr, background, frame);
    SDL_UnlockSurface(target_);
    // Set only after composing, since from here on the image matches this frame's list.
    previousDrawn_ = true;
    lastDrawCalls_ = ctx.drawCalls();
    lastPixelsDrawn_ = composer_.pixelsDrawn();
    rendered_ = true;
    if (window_) Present();
}

// A surface other than the last one, or of another size, cannot be assumed to hold the last frame,
// so it gets the whole image.
bool RenderSystem::CopyChanged(SDL_Surface* to) {
    if (!target_ || !to) return false;
    const bool whole = presentWhole_ || composer_.changedAll() || to != lastWindowSurface_ ||
                       to->w != target_->w || to->h != target_->h;
    presentRects_.clear();
    // As many as the frame can be cut into, taken once.
    presentRects_.reserve(std::max<std::size_t>(1, composer_.changed().capacity()));
    if (whole) {
        // Cut to the smaller size in each direction, so the row copies stay inside both: a 540x960
        // frame on a 600x900 surface copies 540x900.
        presentRects_.push_back({0, 0, std::min(to->w, target_->w), std::min(to->h, target_->h)});
    } else {
        // Boxes end before x1 and y1: x from 10 to 30 and y from 20 to 50 become a width of 20 and
        // a height of 30.
        for (const PixelBox& b : composer_.changed())
            presentRects_.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    }
    presentWhole_ = false;
    lastWindowSurface_ = to;
    const SDL_PixelFormat* f = to->format;
    // The same channels in the same places (the alpha byte is not shown): a plain copy.
    const bool sameLayout = f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u &&
                            f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
    if (sameLayout) {
        // Copied row by row because the two surfaces may have different pitches.
        if (SDL_MUSTLOCK(to)) SDL_LockSurface(to);
        for (const SDL_Rect& r : presentRects_)
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(static_cast<std::uint8_t*>(to->pixels) + y * to->pitch + r.x * 4,
                            static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch +
                                r.x * 4,
                            static_cast<std::size_t>(r.w) * 4);
        if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
    } else {
        for (SDL_Rect r : presentRects_) {
            // SDL writes the clipped rectangle back into its destination argument, so it gets a
            // copy and presentRects_ stays as it is for Present.
            SDL_Rect dst = r;
            SDL_BlitSurface(target_, &r, to, &dst);
        }
    }
    return sameLayout;
}

void RenderSystem::Present() {
    // Fetched anew each time, since SDL invalidates the window's surface when the window is
    // resized.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    if (composer_.changed().empty() && !presentWhole_ && ws == lastWindowSurface_) return;
    CopyChanged(ws);
    if (presentRects_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, presentRects_.data(),
                                 static_cast<int>(presentRects_.size()));
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) const {
    if (!target_ || !rendered_) {
        Log::TellError("no frame has been drawn yet, so there is no screenshot for " +
                       file.string());
        return false;
    }
    // With an error code create_directories reports instead of throwing; a folder that could not
    // be made shows up as a failed write below.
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
