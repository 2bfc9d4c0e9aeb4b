// Draws each frame: the world through the main camera in sorting order, then the canvases that
// lie over it. Every frame is drawn in software into an image of the screen's size; a window
// shows that image, and a screenshot is that image as a PNG. So a headless run and a window
// show the same pixels.
#pragma once

#include <filesystem>

#include "core/Engine.h"

struct SDL_Surface;
struct SDL_Window;

namespace platform {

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

    static RenderSystem* current() { return current_; }

  private:
    bool MakeTarget(int width, int height);
    static inline RenderSystem* current_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    int lastDrawCalls_ = 0;
    long long lastPixelsDrawn_ = 0;
    bool rendered_ = false;
};

}  // namespace platform
