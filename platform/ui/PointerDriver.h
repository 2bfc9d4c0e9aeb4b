// Presses the pointer as a finger would, over the frames a gesture takes: a tap (down, then up
// the next frame), a hold, a drag. Feeds the same input the window does, so whatever drives it
// (a script, an automatic player) is seen by the game exactly like a person.
#pragma once

#include "core/Engine.h"
#include "core/Math.h"

namespace platform {

class PointerDriver : public EngineSystem {
  public:
    // Screen pixels from the bottom-left corner; a gesture starts at once and replaces any
    // gesture still running.
    void Tap(Vec2 at) { Drag(at, {}, 0); }
    void Hold(Vec2 at, float seconds) { Drag(at, {}, seconds); }
    void Drag(Vec2 from, Vec2 by, float seconds);
    bool busy() const { return active_; }

    // Advances the gesture by one frame; call before the frame's input is read.
    void BeginFrame() override;

  private:
    bool active_ = false;
    Vec2 from_, by_;
    float seconds_ = 0, elapsed_ = 0;
};

}  // namespace platform
