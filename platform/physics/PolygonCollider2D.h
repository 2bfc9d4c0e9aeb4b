// A polygon given by its corner points in the object's space (moved by `offset`). A convex
// polygon of up to eight corners is one shape; a larger or concave one is cut into triangles.
// A polygon whose sides cross is refused with an error and takes no part in physics.
#pragma once

#include <vector>

#include "physics/Collider2D.h"

namespace platform {

class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);
    void Deserialize(FieldReader& fields) override;

  protected:
    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const override;
    const char* TypeLabel() const override { return "PolygonCollider2D"; }

  private:
    // A unit square until points are given.
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace platform
