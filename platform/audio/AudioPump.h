// Advances the sound facility once a frame (loops restarted, finished playbacks let go).
#pragma once

#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/Time.h"

namespace platform {

class AudioPump : public EngineSystem {
  public:
    void AfterUpdate() override {
        if (AudioSystem* a = AudioSystem::current()) a->Update(Time::unscaledDeltaTime());
    }
};

}  // namespace platform
