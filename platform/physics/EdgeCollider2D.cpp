/*
 * Holds an open line of points with an edge radius and builds one edge fixture for each pair of
 * neighbouring points. The setters refuse bad values with a logged error, and otherwise store them
 * and signal a shape change. Building moves the points by the offset, places them with the body
 * matrix and passes them to the sink.
 */
#include "physics/EdgeCollider2D.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/GameObject.h"
#include "physics/ColliderGeometry.h"
#include "physics/ColliderShapeSink.h"
#include "resources/FieldReader.h"

namespace platform {

void EdgeCollider2D::set_points(std::vector<Vec2> points) {
    for (Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            spdlog::error("EdgeCollider2D on '{}': a point is not a number",
                          gameObject() ? gameObject()->Path() : "?");
            return;
        }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::set_edgeRadius(float r) {
    if (!std::isfinite(r) || r < 0) {
        spdlog::error("EdgeCollider2D on '{}': edge radius must be 0 or more, not {}",
                      gameObject() ? gameObject()->Path() : "?", r);
        return;
    }
    if (r == edgeRadius_) return;
    edgeRadius_ = r;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const {
    // Each segment is a two-sided edge of its own: Box2D's chains collide from one side only.
    float radius = edgeRadius_ * collider_geometry::MaxAxisScale(toBody);
    // Written as i + 1 because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        out.AddEdge(toBody.Apply(points_[i] + offset), toBody.Apply(points_[i + 1] + offset),
                    radius);
    if (out.added() == 0) out.Reject("needs at least two points apart");
}

void EdgeCollider2D::Deserialize(FieldReader& f) {
    Collider2D::Deserialize(f);
    std::vector<Vec2> points;
    if (f.Read("points", points)) {
        if (points.size() >= 2)
            points_ = std::move(points);
        else
            f.Error("points", "needs at least two [x, y] points");
    }
    float r = edgeRadius_;
    if (f.Read("edgeRadius", r)) {
        // NaN fails this test too and is reported.
        if (r >= 0)
            edgeRadius_ = r;
        else
            f.Error("edgeRadius", "must be 0 or more");
    }
}

}  // namespace platform
