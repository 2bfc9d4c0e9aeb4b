// The desktop window: a resizable portrait window whose events become input, resizes and the
// app notifications (minimised or hidden: paused; restored: resumed; focus lost and gained;
// closed: quit). While paused the run draws no frames: it sleeps in WaitWhilePaused until the
// window system has something to say.
#pragma once

#include <filesystem>
#include <string>

#include "core/Engine.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class RenderSystem;

class Window : public EngineSystem {
  public:
    ~Window() override;
    // Fails (with the reason logged) where no display can be opened. With `growToScreen` the
    // window opens larger on a large screen, keeping the shape asked for (render/WindowSize.h).
    bool Open(const std::string& title, int width, int height, RenderSystem& render,
              bool growToScreen = false);
    // The picture the desktop shows for the window (a PNG); false, with the reason logged,
    // when it cannot be read.
    bool SetIcon(const std::filesystem::path& png);
    void Close();

    void BeginFrame() override;
    // Sleeps until an event comes or the time is up, and handles what came (a restore ends
    // the pause, a close asks to quit).
    void WaitWhilePaused(int timeoutMs);

    SDL_Window* sdl() const { return window_; }
    bool paused() const { return paused_; }

  private:
    void SetPaused(bool paused);
    void Handle(const SDL_Event& e, int windowHeight);
    SDL_Window* window_ = nullptr;
    RenderSystem* render_ = nullptr;
    bool paused_ = false;
};

}  // namespace platform
