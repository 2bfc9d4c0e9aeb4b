/*
 * Keeps a collider in step with the physics world and answers questions about its shapes. The
 * component callbacks record whether it takes part and pass the event to the world; bounds and
 * OverlapPoint read the body and fixtures it has at that moment. The density and material setters
 * check, store and call ShapeChanged, which rebuilds only when there is a body. Deserialize stores
 * values without a rebuild.
 */
#include "physics/Collider2D.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"
#include "resources/FieldReader.h"

namespace platform {

// The derived part is already destroyed here, so nothing the world does in response may call
// BuildShapes or TypeLabel, which are pure virtual at this point.
Collider2D::~Collider2D() {
    if (world_) world_->OnColliderDestroyed(*this);
}

void Collider2D::OnEnable() {
    inSimulation_ = true;
    // A world that already knows the collider is preferred to the current one. With neither, only
    // the flag is set.
    if (PhysicsWorld* w = world_ ? world_ : PhysicsWorld::current()) w->OnColliderEnabled(*this);
}

void Collider2D::OnDisable() {
    inSimulation_ = false;
    if (world_) world_->OnColliderDisabled(*this);
}

void Collider2D::OnDestroy() {
    inSimulation_ = false;
    if (world_) world_->OnColliderDestroyed(*this);
}

void Collider2D::ShapeChanged() {
    if (world_ && body_) world_->RebuildCollider(*this);
}

void Collider2D::set_density(float d) {
    if (!std::isfinite(d) || d < 0) {
        spdlog::error("{} on '{}': density must be 0 or more, not {}", TypeLabel(),
                      gameObject() ? gameObject()->Path() : "?", d);
        return;
    }
    if (d == density_) return;
    density_ = d;
    ShapeChanged();
}

void Collider2D::set_sharedMaterial(PhysicsMaterial2D m) {
    if (!std::isfinite(m.friction) || !std::isfinite(m.bounciness) || m.friction < 0 ||
        m.bounciness < 0) {
        spdlog::error("{} on '{}': friction and bounciness must be 0 or more", TypeLabel(),
                      gameObject() ? gameObject()->Path() : "?");
        return;
    }
    if (m == material_) return;
    material_ = m;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // While there is a body the stored answer holds, and null then means an own static body;
    // otherwise the hierarchy is searched.
    if (body_) return rigidbody_;
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

std::uint32_t Collider2D::categoryBit() const {
    int layer = gameObject() ? gameObject()->layer() : 0;
    // Shifting by a negative number or by 32 is undefined, so a layer outside 0 to 31 falls back
    // to the bit of layer 0.
    return layer >= 0 && layer < 32 ? (1u << layer) : 1u;
}

Bounds2D Collider2D::bounds() const {
    if (fixtures_.empty() || !body_) {
        Vec2 p = transform() ? Vec2(transform()->position()) : Vec2{};
        return {p, {}};
    }
    b2AABB box{{0, 0}, {0, 0}};
    bool first = true;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB part;
            shape->ComputeAABB(&part, body_->GetTransform(), i);
            // The first box replaces the zero box; combining with that one would stretch the
            // result to the world origin.
            if (first)
                box = part;
            else
                box.Combine(part);
            first = false;
        }
    }
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    // Extents are half sizes: a box from (2, 1) to (4, 2) has extents (1, 0.5) and size (2, 1).
    return {{c.x, c.y}, {2 * e.x, 2 * e.y}};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!body_ || !body_->IsEnabled()) return false;
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return world_ && other && world_->IsTouching(*this, *other);
}

void Collider2D::Deserialize(FieldReader& f) {
    f.Read("offset", offset);
    f.Read("isTrigger", isTrigger);
    float d = density_;
    if (f.Read("density", d)) {
        if (d >= 0)
            density_ = d;
        else
            f.Error("density", "must be 0 or more");
    }
    PhysicsMaterial2D m = material_;
    auto readMaterial = [&](FieldReader& r) {
        float v;
        if (r.Read("friction", v)) {
            if (v >= 0)
                m.friction = v;
            else
                r.Error("friction", "must be 0 or more");
        }
        if (r.Read("bounciness", v)) {
            if (v >= 0)
                m.bounciness = v;
            else
                r.Error("bounciness", "must be 0 or more");
        }
    };
    if (f.Has("sharedMaterial")) {
        const nlohmann::json& j = f.raw().at("sharedMaterial");
        if (j.is_object()) {
            FieldReader sub(j, f.context(), f.where() + " sharedMaterial");
            readMaterial(sub);
        } else if (!j.is_null()) {
            f.Error("sharedMaterial", "must be an object with friction and bounciness");
        }
    }
    // Fields beside sharedMaterial are read last and win: friction 0.4 and bounciness 0.2 inside
    // it, with friction 0.6 beside it, give 0.6 and 0.2.
    readMaterial(f);
    material_ = m;
}

}  // namespace platform
