// The frame loop. One call of Frame() is one whole frame:
//   OS events and input -> messages posted since the last frame -> scene loading
//   -> physics steps (FixedUpdate, then each system's step) -> Start/Update, routines,
//   systems' after-update work -> LateUpdate -> deferred destruction -> rendering
//   -> end-of-frame routines.
// Subsystems (input, physics, tweens, interface, rendering) plug in as EngineSystems.
#pragma once

#include <functional>
#include <vector>

namespace platform {

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    // After this frame's input is in (pointer events for the interface).
    virtual void AfterInput() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void AfterUpdate() {}
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

class Engine {
  public:
    static Engine& Get();

    // Systems run in the order they were added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Runs fn on the main thread between this frame and the next (host messages arrive so).
    void Post(std::function<void()> fn);

    void Frame(float unscaledDelta);

    // Whether this frame is drawn (a headless run draws only the frames it keeps).
    bool renderThisFrame() const { return renderThisFrame_; }
    void set_renderThisFrame(bool v) { renderThisFrame_ = v; }

    // App notifications, delivered to every live component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Sends the quit notification once and asks the run to stop after this frame.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    bool quitNotified() const { return quitNotified_; }

    // Target frame rate for paced window runs (vertical sync is never used).
    int targetFrameRate() const { return targetFrameRate_; }
    void set_targetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool multiTouchEnabled() const { return multiTouch_; }
    void set_multiTouchEnabled(bool v) { multiTouch_ = v; }

    // Forgets systems, messages and flags (tests).
    void Reset();

  private:
    std::vector<EngineSystem*> systems_;
    std::vector<std::function<void()>> posted_;
    double fixedAccumulator_ = 0;
    bool renderThisFrame_ = true;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    int targetFrameRate_ = 60;
    bool multiTouch_ = true;
};

}  // namespace platform
