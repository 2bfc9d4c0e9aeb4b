// A group of particle systems played together as one effect (the burst where flying coins or
// diamonds land).
#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace platform {
class ParticleSystem;
}

class SingleParticleSysCtrl : public platform::Component {
  public:
    // Every particle system on the object and below it, collected when it is created.
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;

    platform::ParticleSystem* MainParticleSystem() const {
        return particleSystems.empty() ? nullptr : particleSystems.front().get();
    }
    void PlayAllEffect();

    void Awake() override;
};
