// A small particle system: sprites thrown out from the object in bursts or at a rate, each
// living a while, moving with a speed and gravity, shrinking or growing and fading out.
// Drawn in the world's sorting order like a sprite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "render/Renderable.h"

namespace platform {

class Sprite;

class ParticleSystem : public Component, public Renderable {
  public:
    std::shared_ptr<Sprite> sprite;
    float duration = 1;
    bool looping = false;
    bool playOnAwake = false;
    int burstCount = 10;     // thrown out at once when it starts
    float rateOverTime = 0;  // and then this many a second
    Vec2 startLifetime{0.5f, 1};
    Vec2 startSpeed{1, 3};
    Vec2 startSize{0.1f, 0.2f};  // world units
    Vec2 startRotation{0, 360};  // degrees
    Vec2 angularVelocity{0, 0};
    Color startColor = Color::White();
    float endAlpha = 0;  // alpha at the end of a particle's life, as a factor
    float endSize = 1;   // size at the end of a particle's life, as a factor
    float gravityModifier = 0;
    float shapeRadius = 0;    // particles start within this circle
    float spreadAngle = 360;  // directions within this many degrees around `direction`
    float direction = 90;     // degrees, 90 is up
    int maxParticles = 200;
    bool useUnscaledTime = false;

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name);
    int sortingOrder() const override { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }
    int sortingLayerIndex() const override { return sortingLayerIndex_; }
    float sortingDepth() const override;
    void Draw(RenderContext& ctx, const Camera* camera) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(FieldReader& fields) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size, rotation, spin;
    };
    void Emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace platform
