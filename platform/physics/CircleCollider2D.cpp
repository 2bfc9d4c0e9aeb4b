/*
 * Gives the physics world a circle made from a radius and an offset; the setter and Deserialize
 * both refuse a negative radius and keep the old one.
 */
#include <spdlog/spdlog.h>

#include <cmath>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/ColliderGeometry.h"
#include "physics/ColliderShapeSink.h"
#include "resources/FieldReader.h"

namespace platform {

void CircleCollider2D::set_radius(float r) {
    if (!std::isfinite(r) || r < 0) {
        spdlog::error("CircleCollider2D on '{}': radius must be 0 or more, not {}",
                      gameObject() ? gameObject()->Path() : "?", r);
        return;
    }
    if (r == radius_) return;
    radius_ = r;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const {
    // Uneven scale does not make an ellipse: radius 0.5 under scale (2, 3) becomes a circle of
    // radius 1.5.
    out.AddCircle(toBody.Apply(offset), radius_ * collider_geometry::MaxAxisScale(toBody));
}

void CircleCollider2D::Deserialize(FieldReader& f) {
    Collider2D::Deserialize(f);
    float r = radius_;
    if (f.Read("radius", r)) {
        if (r >= 0)
            radius_ = r;
        else
            f.Error("radius", "must be 0 or more");
    }
}

}  // namespace platform
