// Where a collider puts its shapes while the physics world builds it: each shape becomes one
// Box2D fixture on the collider's body, with the collider's material, density, trigger flag
// and id. Points are in the body's frame.
#pragma once

#include <span>
#include <string_view>

#include "core/Math.h"

class b2Body;
class b2Shape;

namespace platform {

class Collider2D;

class ColliderShapeSink {
  public:
    ColliderShapeSink(Collider2D& collider, b2Body& body) : collider_(collider), body_(body) {}

    void AddCircle(Vec2 center, float radius);
    // A convex polygon of 3 to 8 corners in any order; false (nothing added) when the points
    // are too close together or in a line to enclose an area.
    bool AddConvex(std::span<const Vec2> points, float edgeRadius = 0);
    void AddEdge(Vec2 a, Vec2 b, float edgeRadius = 0);
    // The collider cannot be built as it is; says why, once until it builds again.
    void Reject(std::string_view why);

    int added() const { return added_; }

  private:
    void Add(const b2Shape& shape);
    Collider2D& collider_;
    b2Body& body_;
    int added_ = 0;
};

}  // namespace platform
