// An open line through its points (moved by `offset`): floors, walls and ramps. It collides
// from both sides; an edge radius gives the line a thickness.
#pragma once

#include <vector>

#include "physics/Collider2D.h"

namespace platform {

class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);
    float edgeRadius() const { return edgeRadius_; }
    void set_edgeRadius(float r);
    void Deserialize(FieldReader& fields) override;

  protected:
    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const override;
    const char* TypeLabel() const override { return "EdgeCollider2D"; }

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

}  // namespace platform
