// Collider shapes of the 2-D physics world, as components: where an object can be touched
// and what it collides with.
#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace platform {

class Collider2D : public Component {
  public:
    Vec2 offset;
    bool isTrigger = false;
    void Deserialize(FieldReader& fields) override;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) { size_ = s; }
    void Deserialize(FieldReader& fields) override;

  private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }
    void Deserialize(FieldReader& fields) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace platform
