/*
 * Turns a box's size, offset and edge radius into one convex shape. The setters check a value,
 * store it and ask the base class to rebuild; Deserialize checks and stores the same fields
 * without asking for a rebuild.
 */
#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/ColliderGeometry.h"
#include "physics/ColliderShapeSink.h"
#include "resources/FieldReader.h"

namespace platform {

// An invalid size is logged and the old one kept. Zero passes here, but leaves BuildShapes a box
// with no area.
void BoxCollider2D::set_size(Vec2 s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.x < 0 || s.y < 0) {
        spdlog::error("BoxCollider2D on '{}': size must be 0 or more, not ({}, {})",
                      gameObject() ? gameObject()->Path() : "?", s.x, s.y);
        return;
    }
    if (s == size_) return;
    size_ = s;
    ShapeChanged();
}

void BoxCollider2D::set_edgeRadius(float r) {
    if (!std::isfinite(r) || r < 0) {
        spdlog::error("BoxCollider2D on '{}': edge radius must be 0 or more, not {}",
                      gameObject() ? gameObject()->Path() : "?", r);
        return;
    }
    if (r == edgeRadius_) return;
    edgeRadius_ = r;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const {
    Vec2 h = size_ * 0.5f;
    // Before mapping, the corners run anticlockwise from the bottom left: size (2, 1) with offset
    // (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
    std::array<Vec2, 4> corners{
        toBody.Apply(offset + Vec2{-h.x, -h.y}), toBody.Apply(offset + Vec2{h.x, -h.y}),
        toBody.Apply(offset + Vec2{h.x, h.y}), toBody.Apply(offset + Vec2{-h.x, h.y})};
    // One radius cannot follow two scales, so the larger counts: 0.1 under scale (2, 3) becomes
    // 0.3.
    float radius = edgeRadius_ * collider_geometry::MaxAxisScale(toBody);
    if (!out.AddConvex(corners, radius))
        out.Reject("has no area (size " + std::to_string(size_.x) + " by " +
                   std::to_string(size_.y) + ", or scaled to nothing)");
}

void BoxCollider2D::Deserialize(FieldReader& f) {
    Collider2D::Deserialize(f);
    Vec2 s = size_;
    if (f.Read("size", s)) {
        if (s.x >= 0 && s.y >= 0)
            size_ = s;
        else
            f.Error("size", "must not be negative");
    }
    float r = edgeRadius_;
    if (f.Read("edgeRadius", r)) {
        if (r >= 0)
            edgeRadius_ = r;
        else
            f.Error("edgeRadius", "must be 0 or more");
    }
}

}  // namespace platform
