/*
 * Turns a polygon's corner points into Box2D shapes. The corners are shifted by the offset, mapped
 * into the body's space, cleaned and checked, then handed to the sink as one convex shape or as a
 * set of triangles. A polygon that cannot be used is reported through the sink's Reject.
 */
#include "physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cmath>

#include "core/GameObject.h"
#include "physics/ColliderGeometry.h"
#include "physics/ColliderShapeSink.h"
#include "resources/FieldReader.h"

namespace platform {

namespace cg = collider_geometry;

// One NaN or infinite coordinate refuses the whole list, so the old outline stays. The number of
// points is not checked here: too few are rejected when the shapes are built.
void PolygonCollider2D::set_points(std::vector<Vec2> points) {
    for (Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            spdlog::error("PolygonCollider2D on '{}': a point is not a number",
                          gameObject() ? gameObject()->Path() : "?");
            return;
        }
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const {
    std::vector<Vec2> placed;
    placed.reserve(points_.size());
    for (Vec2 p : points_)
        placed.push_back(toBody.Apply(p + offset));
    std::vector<Vec2> polygon = cg::CleanPolygon(placed);
    if (polygon.size() < 3) {
        out.Reject("needs at least three corners that enclose an area");
        return;
    }
    if (!cg::IsSimplePolygon(polygon)) {
        out.Reject("has sides that cross each other");
        return;
    }
    // A convex outline within Box2D's vertex limit stays whole; one corner more, or a single dent,
    // sends it on to the triangulation.
    if (cg::IsConvexPolygon(polygon) && polygon.size() <= b2_maxPolygonVertices) {
        if (!out.AddConvex(polygon)) out.Reject("encloses no area (or is scaled to nothing)");
        return;
    }
    std::vector<std::array<Vec2, 3>> triangles;
    if (!cg::Triangulate(polygon, triangles)) {
        out.Reject("cannot be cut into triangles");
        return;
    }
    for (const auto& t : triangles)
        out.AddConvex(t);  // slivers too thin to keep are skipped
    if (out.added() == 0) out.Reject("encloses no area (or is scaled to nothing)");
}

void PolygonCollider2D::Deserialize(FieldReader& f) {
    Collider2D::Deserialize(f);
    std::vector<Vec2> points;
    if (f.Read("points", points)) {
        // A list of one or two points is reported and the earlier points stay in place.
        if (points.size() >= 3)
            points_ = std::move(points);
        else
            f.Error("points", "needs at least three [x, y] corners");
    }
}

}  // namespace platform
