// Draws each frame: the world through the main camera in sorting order, then the canvases that
// lie over it. Every frame is recorded as a display list and drawn in software into an image of
// the screen's size (render/FrameComposer.h: only what changed since the last frame is drawn
// again); a window shows that image, copied where it changed, and a screenshot is that image as
// a PNG. So a headless run and a window show the same pixels.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/Engine.h"
#include "render/DisplayList.h"
#include "render/FrameComposer.h"

struct SDL_Surface;
struct SDL_Window;

namespace platform {

class Renderable;

class RenderSystem : public EngineSystem {
  public:
    RenderSystem();
    ~RenderSystem() override;

    // Draws into an image of this size; when a window is given it is shown there too.
    bool Init(int width, int height, SDL_Window* window = nullptr);
    // The window changed size: draw at the new size from the next frame.
    void Resize(int width, int height);
    void Shutdown();

    void Render() override;

    bool SaveScreenshot(const std::filesystem::path& file) const;
    SDL_Surface* frame() const { return target_; }
    int lastDrawCalls() const { return lastDrawCalls_; }
    // Pixels written by the last frame (over all layers): how much it overdraws.
    long long lastPixelsDrawn() const { return lastPixelsDrawn_; }
    bool hasRendered() const { return rendered_; }

    // Every frame drawn whole, every step in order (what the fast way is checked against).
    void set_drawEverything(bool v) { composer_.set_drawEverything(v); }
    const FrameComposer& composer() const { return composer_; }
    const DisplayList& lastList() const { return lists_[list_]; }
    std::uint32_t lastBackground() const { return lastBackground_; }
    // The window's picture is copied whole at the next frame (it was uncovered or resized).
    void PresentWhole() { presentWhole_ = true; }
    // Copies the frame to a surface of the window's kind where it changed; false when it holds
    // pixels of another layout, which SDL converts. (Windowed runs present through it; the
    // benchmarks time it on a stand-in surface.)
    bool CopyChanged(SDL_Surface* to);

    static RenderSystem* current() { return current_; }

  private:
    struct Sorted {
        int layer, order;
        float depth;
        std::uint32_t index;
        Renderable* renderable;
    };
    bool MakeTarget(int width, int height);
    void Present();
    static inline RenderSystem* current_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    int lastDrawCalls_ = 0;
    long long lastPixelsDrawn_ = 0;
    bool rendered_ = false;
    // This frame's list and the last one, which the frame image holds.
    DisplayList lists_[2];
    int list_ = 0;
    bool previousDrawn_ = false;
    std::uint32_t lastBackground_ = 0;
    FrameComposer composer_;
    std::vector<Sorted> world_, overlay_;
    std::vector<SDL_Rect> presentRects_;
    bool presentWhole_ = true;
    SDL_Surface* lastWindowSurface_ = nullptr;
};

}  // namespace platform
