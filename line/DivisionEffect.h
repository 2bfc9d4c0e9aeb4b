// The pooled effects of the line: a particle burst in the world (type 0, "Boom") and a money
// sprite that flies to the cash counter on the interface (type 1, "BoomAnimation").
#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace platform {
class ParticleSystem;
class RectTransform;
}  // namespace platform

class DivisionEffect : public platform::Component {
  public:
    int _type = 0;
    platform::ParticleSystem* _particle = nullptr;
    platform::RectTransform* rect = nullptr;
    float boomTime = 1;

    void initRig(platform::Vec3 pos);
    void ReinitRig();

    void Start() override;
    void Deserialize(platform::FieldReader& fields) override;
};

// An area at the bottom of the line; it only notes what reaches it.
class BallsCollector : public platform::Component {
  public:
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnCollisionEnter2D(platform::Collision2D& collision) override;
};
