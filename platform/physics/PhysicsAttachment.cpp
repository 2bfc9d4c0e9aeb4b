// How the physics components get their Box2D bodies and shapes: a Rigidbody2D owns a body
// from its first enable to its destruction; a collider hangs its shapes on the nearest body
// up its parents, or on a static body of its own.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/Collider2D.h"
#include "physics/ColliderGeometry.h"
#include "physics/ColliderShapeSink.h"
#include "physics/ContactTracker.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace platform {

namespace {
// Any value other than Kinematic or Static, Dynamic included, gives a dynamic body.
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// A transform's world placement as the physics world reads it; a broken one reads as origin.
void ReadPlacement(const Transform& t, b2Vec2& position, float& radians) {
    Vec3 p = t.position();
    float degrees = t.eulerAngles().z;
    // One bad number drops all three: x = NaN, y = 5 at 30 degrees reads as (0, 0) with angle 0,
    // not as (0, 5).
    bool ok = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(degrees);
    position = ok ? b2Vec2(p.x, p.y) : b2Vec2(0, 0);
    radians = ok ? degrees * Mathf::Deg2Rad : 0;
}

}  // namespace

template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
    // Constant-time removal that does not keep the order: taking B out of [A, B, C, D] gives [A,
    // D, C], and D's listIndex_ becomes 1. An item that is not in the list is left alone.
    int i = item.listIndex_;
    if (i < 0 || static_cast<std::size_t>(i) >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->listIndex_ = i;
    list.pop_back();
    // Must come last: when the item is itself the last entry, the lines above write its old index
    // back into it.
    item.listIndex_ = -1;
}

// ---- Bodies -------------------------------------------------------------------------------

void PhysicsWorld::EnsureBody(Rigidbody2D& rb) {
    // Runs from a body's first enable and from AttachCollider, whichever comes first, so a
    // collider can create the body of a Rigidbody2D that is not live yet. Such a body starts
    // disabled, and OnRigidbodyEnabled switches it on later.
    if (rb.body_) return;
    rb.world_ = this;
    // The handle has to exist before the definition is filled in, because it goes into the body's
    // user data.
    if (!rb.handle_) rb.handle_ = handles_.Add(&rb);
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    ReadPlacement(*rb.transform(), def.position, def.angle);
    def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.detection_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.enabled = rb.live_ && rb.simulated_;
    def.userData.pointer = static_cast<uintptr_t>(rb.handle_);
    rb.body_ = world_->CreateBody(&def);
    rb.lastPosition_ = {def.position.x, def.position.y};
    // Kept in the transform's own degrees, not converted back from radians, since the check for
    // moves by code compares exactly.
    rb.lastAngle_ = rb.transform()->eulerAngles().z;
    rb.listIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    rb.ApplyMass();
}

void PhysicsWorld::OnRigidbodyEnabled(Rigidbody2D& rb) {
    // A body that exists already kept its colliders while disabled, so only its enabled state
    // needs updating.
    if (rb.body_) {
        RefreshBodyEnabled(rb);
        return;
    }
    EnsureBody(rb);
    // Colliders below that were static until now hang on this body from here on.
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>()) {
        // FindRigidbody returns the nearest body, so colliders under another body further down
        // stay with that one.
        if (!c->inSimulation_ || c->rigidbody_ == &rb || FindRigidbody(*c, nullptr) != &rb)
            continue;
        DetachCollider(*c);
        AttachCollider(*c);
    }
}

void PhysicsWorld::OnRigidbodyDisabled(Rigidbody2D& rb) {
    RefreshBodyEnabled(rb);
}

void PhysicsWorld::RefreshBodyEnabled(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b) return;
    // Both flags are needed: a live component with simulated_ off still has a disabled body.
    bool on = rb.live_ && rb.simulated_;
    if (on == b->IsEnabled()) return;
    if (on) {
        // Back where its transform was put while it was away.
        b2Vec2 p;
        float radians;
        ReadPlacement(*rb.transform(), p, radians);
        // Placed before it is enabled, so that its shapes enter the broad phase at the new place
        // and not at the old one.
        b->SetTransform(p, radians);
        rb.lastPosition_ = {p.x, p.y};
        rb.lastAngle_ = rb.transform()->eulerAngles().z;
        b->SetEnabled(true);
    } else {
        // Neighbours are found through the body's contacts, which disabling destroys, so they are
        // woken first.
        WakeTouching(b);
        b->SetEnabled(false);
        rb.moveTo_ = rb.turnTo_ = false;
    }
}

void PhysicsWorld::OnRigidbodyDestroyed(Rigidbody2D& rb, bool reattachColliders) {
    if (rb.body_) {
        std::vector<Collider2D*> orphans;
        // A copy, because each DetachCollider below erases its collider from rb.colliders_; that
        // erasing is also what ends the loop.
        if (reattachColliders) orphans = rb.colliders_;
        while (!rb.colliders_.empty())
            DetachCollider(*rb.colliders_.back());
        WakeTouching(rb.body_);
        world_->DestroyBody(rb.body_);
        rb.body_ = nullptr;
        SwapRemove(bodies_, rb);
        // Colliders left behind go to the next body up, or become static.
        for (Collider2D* c : orphans)
            if (c->inSimulation_ && !c->body_) AttachCollider(*c, &rb);
    }
    // Outside the block above, so a handle is released even when there is no body.
    if (rb.handle_) handles_.Remove(rb.handle_);
    rb.handle_ = 0;
    rb.world_ = nullptr;
}

// The body must exist already. Neighbours are woken while the contacts are still there, and the
// mass is applied again at the end because Box2D recomputes it from the fixtures when the type
// changes.
void PhysicsWorld::ChangeBodyType(Rigidbody2D& rb) {
    // Box2D drops the body's contacts on a change of type; those that still touch after the
    // next step carry on without an exit and a new enter.
    contacts_->set_holdEnds(true);
    WakeTouching(rb.body_);
    rb.body_->SetType(ToB2(rb.bodyType_));
    contacts_->set_holdEnds(false);
    rb.ApplyMass();
}

// The search starts at the collider's own object and goes up to the root. A disabled body still
// counts, so its colliders stay off with it instead of turning static; one whose destruction is
// requested is passed over, as is `exclude`, which may still be among the components while it is
// being destroyed.
Rigidbody2D* PhysicsWorld::FindRigidbody(const Collider2D& c, const Rigidbody2D* exclude) const {
    for (const GameObject* g = c.gameObject(); g; g = g->parent())
        for (const auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
                rb && rb != exclude && !rb->IsDestroyRequested())
                return rb;
    return nullptr;
}

// ---- Colliders ----------------------------------------------------------------------------

void PhysicsWorld::OnColliderEnabled(Collider2D& c) {
    AttachCollider(c);
}

void PhysicsWorld::OnColliderDisabled(Collider2D& c) {
    DetachCollider(c);
}

void PhysicsWorld::OnColliderDestroyed(Collider2D& c) {
    // Detached before the handle is removed, so no fixture is left whose user data names a freed
    // slot.
    DetachCollider(c);
    if (c.handle_) handles_.Remove(c.handle_);
    c.handle_ = 0;
    c.world_ = nullptr;
}

void PhysicsWorld::CreateOwnStaticBody(Collider2D& c) {
    b2BodyDef def;
    def.type = b2_staticBody;
    ReadPlacement(*c.transform(), def.position, def.angle);
    def.userData.pointer = static_cast<uintptr_t>(c.handle_);
    c.body_ = world_->CreateBody(&def);
    c.ownsBody_ = true;
    c.lastPosition_ = {def.position.x, def.position.y};
    c.lastAngle_ = c.transform()->eulerAngles().z;
}

void PhysicsWorld::AttachCollider(Collider2D& c, const Rigidbody2D* exclude) {
    // A collider that is already attached stays as it is; to move it to another body, detach it
    // first.
    if (c.body_ || !c.inSimulation_ || !c.gameObject()) return;
    c.world_ = this;
    if (!c.handle_) c.handle_ = handles_.Add(&c);
    Rigidbody2D* rb = FindRigidbody(c, exclude);
    // A body that belongs to another physics world cannot carry shapes of this one, so the
    // collider gets a static body here.
    if (rb && (!rb->world_ || rb->world_ == this)) {
        EnsureBody(*rb);
        c.body_ = rb->body_;
        c.rigidbody_ = rb;
        rb->colliders_.push_back(&c);
    } else {
        CreateOwnStaticBody(c);
    }
    c.listIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    BuildShapes(c);
    // The fixtures just added change what Box2D computes as the body's mass, so the component's
    // mass settings are applied after them.
    if (c.rigidbody_) c.rigidbody_->ApplyMass();
}

// Handle and world stay set, so a collider attached again later keeps its id. The shapes go before
// an owned body, which would otherwise free the fixtures that fixtures_ still points to.
void PhysicsWorld::DetachCollider(Collider2D& c) {
    if (!c.body_) return;
    DestroyShapes(c);
    if (c.ownsBody_) {
        world_->DestroyBody(c.body_);
    } else if (Rigidbody2D* rb = c.rigidbody_) {
        std::erase(rb->colliders_, &c);
        rb->ApplyMass();
    }
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
    c.ownsBody_ = false;
    SwapRemove(colliders_, c);
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
    if (!c.body_) return;
    // Replacing the shapes drops their contacts as a change of body type does, so exits are held
    // back here in the same way.
    contacts_->set_holdEnds(true);
    DestroyShapes(c);
    BuildShapes(c);
    contacts_->set_holdEnds(false);
    if (c.rigidbody_) c.rigidbody_->ApplyMass();
}

void PhysicsWorld::DestroyShapes(Collider2D& c) {
    // Has to run before the fixtures go, since their contacts are what leads to the neighbours.
    if (!c.fixtures_.empty()) WakeTouching(c.body_);
    for (b2Fixture* f : c.fixtures_)
        c.body_->DestroyFixture(f);
    c.fixtures_.clear();
}

void PhysicsWorld::BuildShapes(Collider2D& c) {
    // Shapes are kept in the body's frame: the body's own scale, then the placements of the
    // objects between the body and the collider.
    Rigidbody2D* rb = c.rigidbody_;
    Transform* bodyTransform = rb ? rb->transform() : c.transform();
    Vec3 scale = bodyTransform->lossyScale();
    Affine2D toBody;
    toBody.a = scale.x;
    toBody.d = scale.y;
    c.builtChain_.clear();
    if (rb && c.gameObject() != rb->gameObject()) {
        Affine2D chain;
        // Walks from the collider up, putting each parent's matrix on the left so that it applies
        // after its child's. With the collider at local x = 1, a parent at x = 2 scaled by 3 and a
        // body scaled by 2, the collider's origin lands at (2 + 3 * 1) * 2 = 10 in the body's
        // frame.
        for (GameObject* g = c.gameObject(); g && g != rb->gameObject(); g = g->parent()) {
            Transform* t = g->transform();
            Collider2D::Placement p{t->localPosition(), t->localEulerAngles(), t->localScale()};
            c.builtChain_.push_back(p);
            chain = collider_geometry::LocalMatrix(p.position, p.euler, p.scale) * chain;
        }
        toBody = toBody * chain;
    }
    // These values and builtChain_ are what ShapeFrameChanged compares with; an input that affects
    // the shapes but is not recorded here would not trigger a rebuild.
    c.builtOffset_ = c.offset;
    c.builtTrigger_ = c.isTrigger;
    c.builtScale_ = {scale.x, scale.y};
    c.builtLayer_ = c.gameObject()->layer();

    ColliderShapeSink sink(c, *c.body_);
    c.BuildShapes(toBody, sink);
    if (sink.added() > 0) c.warnedShape_ = false;
    if (c.body_->IsEnabled()) Wake(c.body_);
}

// Returns true when the shapes no longer match their inputs. `reattach` is only ever set to true,
// so the caller must start it at false; it means that the path up to the body has changed and a
// rebuild on the same body is not enough.
bool PhysicsWorld::ShapeFrameChanged(Collider2D& c, bool& reattach) const {
    if (c.offset != c.builtOffset_ || c.isTrigger != c.builtTrigger_) return true;
    Rigidbody2D* rb = c.rigidbody_;
    Vec3 scale = (rb ? rb->transform() : c.transform())->lossyScale();
    if (scale.x != c.builtScale_.x || scale.y != c.builtScale_.y) return true;
    if (!rb || c.gameObject() == rb->gameObject()) return !c.builtChain_.empty();
    // A collider below its body: the placements in between, and that it is still below it.
    std::size_t i = 0;
    const GameObject* g = c.gameObject();
    for (; g && g != rb->gameObject(); g = g->parent(), ++i) {
        // The path is longer than the recorded one; g has not reached the body then, so the test
        // after the loop asks for a reattach.
        if (i >= c.builtChain_.size()) break;
        const Transform* t = g->transform();
        Collider2D::Placement p{t->localPosition(), t->localEulerAngles(), t->localScale()};
        if (!(p == c.builtChain_[i])) return true;
    }
    // The walk ended at the root without meeting the body, or the number of objects in between
    // differs.
    if (g != rb->gameObject() || i != c.builtChain_.size()) {
        reattach = true;
        return true;
    }
    return false;
}

}  // namespace platform
