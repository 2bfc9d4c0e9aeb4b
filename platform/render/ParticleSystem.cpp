/*
 * Simulates and draws sprite particles in world space. Play and Update decide how many particles
 * are due and Emit creates them with random starting values; Update then moves and ages them, and
 * Draw works out size and opacity from age. Positions are fixed in the world at birth, so moving
 * the transform shifts only later particles.
 */
#include "render/ParticleSystem.h"

#include <cmath>

#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/RenderContext.h"
#include "render/SortingLayers.h"
#include "render/Sprite.h"
#include "resources/FieldReader.h"

namespace platform {

// The index is looked up before the name is moved from.
void ParticleSystem::set_sortingLayerName(std::string name) {
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

float ParticleSystem::sortingDepth() const {
    return transform()->position().z;
}

// Particles already alive stay; only the clock and the emission debt start over.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

// Ends emission only: living particles go on moving until they age out.
void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Particles beyond maxParticles are dropped, not put off until there is room.
void ParticleSystem::Emit(int count) {
    Vec3 origin = transform()->position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        float r = shapeRadius * std::sqrt(Random::value());
        float a = Random::Range(0.0f, 2 * Mathf::PI);
        p.pos = {origin.x + r * std::cos(a), origin.y + r * std::sin(a)};
        float dir = (direction + Random::Range(-spreadAngle / 2, spreadAngle / 2)) * Mathf::Deg2Rad;
        float speed = Random::Range(startSpeed.x, startSpeed.y);
        p.vel = {std::cos(dir) * speed, std::sin(dir) * speed};
        p.age = 0;
        // The floor keeps the division by life in Draw finite.
        p.life = std::max(0.01f, Random::Range(startLifetime.x, startLifetime.y));
        p.size = Random::Range(startSize.x, startSize.y);
        p.rotation = Random::Range(startRotation.x, startRotation.y);
        p.spin = Random::Range(angularVelocity.x, angularVelocity.y);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (playing_) {
        elapsed_ += dt;
        if (rateOverTime > 0) {
            // Fractions carry over between frames: at 10 per second and 0.016 s frames the debt
            // grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += rateOverTime * dt;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        if (elapsed_ >= duration) {
            if (looping) {
                elapsed_ = 0;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    const float g = -9.81f * gravityModifier;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += g * dt;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the expired here keeps the age fraction in Draw below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(RenderContext& ctx, const Camera* camera) {
    if (!sprite || !camera || particles_.empty()) return;
    Affine2D view = camera->WorldToPixels();
    Vec2 aspect = sprite->size();
    // The longer side of the sprite takes the particle's size: a 2 by 1 sprite at size 1 is drawn
    // 1 by 0.5.
    float norm = std::max(aspect.x, aspect.y);
    if (norm <= 0) return;
    for (const auto& p : particles_) {
        float k = p.age / p.life;
        // Runs from the full size at birth towards endSize times it; with endSize 0, a particle
        // halfway through its life is half as large.
        float size = p.size * (1 + (endSize - 1) * k);
        Color c = startColor;
        c.a *= 1 + (endAlpha - 1) * k;
        Vec2 half{aspect.x / norm * size / 2, aspect.y / norm * size / 2};
        Affine2D m = view * Affine2D::TRS({p.pos.x, p.pos.y, 0}, p.rotation, {1, 1, 1});
        ctx.DrawSpriteQuad(*sprite, m, Rect(-half.x, -half.y, 2 * half.x, 2 * half.y),
                           Rect(0, 0, 1, 1), c, false);
    }
}

void ParticleSystem::Awake() {
    // Made once, so bursts during play allocate nothing.
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Register(this);
}
void ParticleSystem::OnDisable() {
    Unregister(this);
}

void ParticleSystem::Deserialize(FieldReader& f) {
    f.ReadAsset("sprite", sprite);
    f.Read("duration", duration);
    f.Read("looping", looping);
    f.Read("playOnAwake", playOnAwake);
    f.Read("burstCount", burstCount);
    f.Read("rateOverTime", rateOverTime);
    f.Read("startLifetime", startLifetime);
    f.Read("startSpeed", startSpeed);
    f.Read("startSize", startSize);
    f.Read("startRotation", startRotation);
    f.Read("angularVelocity", angularVelocity);
    f.Read("startColor", startColor);
    f.Read("endAlpha", endAlpha);
    f.Read("endSize", endSize);
    f.Read("gravityModifier", gravityModifier);
    f.Read("shapeRadius", shapeRadius);
    f.Read("spreadAngle", spreadAngle);
    f.Read("direction", direction);
    f.Read("maxParticles", maxParticles);
    f.Read("useUnscaledTime", useUnscaledTime);
    std::string layer;
    // Goes through the setter so that the layer's index follows its name.
    if (f.Read("sortingLayer", layer)) set_sortingLayerName(layer);
    f.Read("sortingOrder", sortingOrder_);
}

}  // namespace platform
