/*
 * Turns circles, convex polygons and edges given in the body's frame into Box2D fixtures on one
 * body. The public adders check their input first and then share one private step, which creates
 * the fixture, records it in the collider's own list and counts it. A builder can read that count
 * afterwards and reject the collider when nothing was made.
 */
#include "physics/ColliderShapeSink.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cmath>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/ColliderGeometry.h"

namespace platform {

namespace {
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
}  // namespace

void ColliderShapeSink::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = collider_.density_;
    def.friction = collider_.material_.friction;
    def.restitution = collider_.material_.bounciness;
    def.isSensor = collider_.isTrigger;
    // Contact and query code finds the collider again through this id, not through a pointer.
    def.userData.pointer = static_cast<uintptr_t>(collider_.handle_);
    collider_.fixtures_.push_back(body_.CreateFixture(&def));
    ++added_;
}

void ColliderShapeSink::AddCircle(Vec2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius < collider_geometry::WeldDistance()) {
        Reject("has a radius too small to collide with (it may be scaled to nothing)");
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    Add(circle);
}

bool ColliderShapeSink::AddConvex(std::span<const Vec2> points, float edgeRadius) {
    for (Vec2 p : points)
        if (!Finite(p)) return false;
    std::array<Vec2, b2_maxPolygonVertices> hull{};
    // The count is 0 both for points without area and for a hull with more corners than Box2D
    // allows.
    int count = collider_geometry::ConvexHull(points, hull);
    if (count < 3) return false;
    std::array<b2Vec2, b2_maxPolygonVertices> vs{};
    for (int i = 0; i < count; ++i)
        vs[static_cast<size_t>(i)] = ToB2(hull[static_cast<size_t>(i)]);
    b2PolygonShape polygon;
    polygon.Set(vs.data(), count);
    // A new shape already has Box2D's thin skin as its radius, so a smaller, zero or NaN edge
    // radius leaves that in place.
    if (edgeRadius > polygon.m_radius && std::isfinite(edgeRadius)) polygon.m_radius = edgeRadius;
    Add(polygon);
    return true;
}

void ColliderShapeSink::AddEdge(Vec2 a, Vec2 b, float edgeRadius) {
    if (!Finite(a) || !Finite(b) || (a - b).Length() < collider_geometry::WeldDistance()) return;
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(a), ToB2(b));
    if (edgeRadius > edge.m_radius && std::isfinite(edgeRadius)) edge.m_radius = edgeRadius;
    Add(edge);
}

void ColliderShapeSink::Reject(std::string_view why) {
    // The flag sits on the collider, so repeated failed builds log one warning.
    if (collider_.warnedShape_) return;
    collider_.warnedShape_ = true;
    GameObject* go = collider_.gameObject();
    spdlog::warn("{} on '{}' {}; it takes no part in physics until that changes",
                 collider_.TypeLabel(), go ? go->Path() : std::string("?"), why);
}

}  // namespace platform
