// One run of the game: sets up the engine and its systems, loads the first scene, runs the
// frame loop until the run's limit or the player quits, then quits as the player would (the
// quit notification, the save) and leaves the screenshot and dumps it was asked for.
#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "app/StartClock.h"

namespace platform {
class AudioSystem;
class DesktopHost;
class EventSystem;
class InputScript;
class MousePicker;
class PhysicsWorld;
class RenderSystem;
class Window;
}  // namespace platform

class GameApp {
  public:
    GameApp(AppOptions options, const char* argv0);
    ~GameApp();
    int Run();

  private:
    bool Boot();
    void Loop();
    void Finish();
    // The scripted input, with the program's own commands (screenshots, dumps, quit).
    bool LoadScript();
    bool ShouldStop() const;
    void PrintProgress(bool force);

    AppOptions options_;
    const char* argv0_;
    std::unique_ptr<platform::RenderSystem> render_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::EventSystem> events_;
    std::shared_ptr<platform::DesktopHost> host_;
    std::unique_ptr<platform::PhysicsWorld> physics_;
    std::unique_ptr<platform::InputScript> script_;
    std::unique_ptr<class Autoplay> autoplay_;
    std::unique_ptr<platform::MousePicker> picker_;
    double nextProgressAt_ = 10;
    StartClock start_;
    bool failed_ = false;
};
