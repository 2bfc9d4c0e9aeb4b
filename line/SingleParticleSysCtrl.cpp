/*
 * Collects the particle systems once in Awake, inactive children included, and later plays those
 * that still exist, skipping destroyed ones.
 */
#include "line/SingleParticleSysCtrl.h"

#include "core/GameObject.h"
#include "render/ParticleSystem.h"

void SingleParticleSysCtrl::Awake() {
    particleSystems.clear();
    for (platform::ParticleSystem* ps :
         gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
        particleSystems.emplace_back(ps);
}

void SingleParticleSysCtrl::PlayAllEffect() {
    for (auto& ps : particleSystems)
        if (ps) ps->Play();
}
