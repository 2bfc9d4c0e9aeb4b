/*
 * Owns the Box2D world and keeps it in agreement with the transforms. Each fixed step first
 * carries over what code changed on transforms and colliders, then steps Box2D, writes moved
 * bodies back and finally delivers the contacts. Both directions share lastPosition_ and
 * lastAngle_, the placement last exchanged, so that the world's own writes are not taken for moves
 * by code. Components that are live before the world exists are adopted by its constructor, and
 * its destructor cuts their links to it.
 */
#include "physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "core/World.h"
#include "physics/Collider2D.h"
#include "physics/ContactTracker.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"

namespace platform {

namespace {
// z is left out because the physics never uses it.
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(float v) {
    return std::isfinite(v);
}

// Whether the transform now differs from where the physics world last left it; reports a
// broken placement once.
bool MovedFromCode(const Transform& t, Vec2& lastPosition, float& lastAngle, Vec3& position,
                   float& angle) {
    position = t.position();
    angle = t.eulerAngles().z;
    // The comparison is exact, so the stored values must be just what the transform reports. NaN
    // never equals itself, so a broken placement gets past this line at every step.
    if (position.x == lastPosition.x && position.y == lastPosition.y && angle == lastAngle)
        return false;
    // Read before the stored values are overwritten; it limits the error to the step in which the
    // placement breaks. As the broken values are stored too, any later finite placement counts as
    // a move.
    bool wasFinite =
        std::isfinite(lastPosition.x) && std::isfinite(lastPosition.y) && std::isfinite(lastAngle);
    lastPosition = {position.x, position.y};
    lastAngle = angle;
    if (!Finite(position) || !Finite(angle)) {
        if (wasFinite)
            spdlog::error("physics: '{}' was moved to a place that is not a number; its body stays",
                          t.gameObject() ? t.gameObject()->Path() : "?");
        return false;
    }
    return true;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(Physics2D::gravity().x, Physics2D::gravity().y))),
      contacts_(std::make_unique<ContactTracker>(handles_)) {
    if (current_) spdlog::warn("physics: a second physics world replaces the first as current");
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    current_ = this;
    // Comes last because adopting creates bodies and fixtures, which need the contact filter and
    // listener in place.
    AdoptLiveComponents();
}

PhysicsWorld::~PhysicsWorld() {
    ForgetAll();
    if (current_ == this) current_ = nullptr;
}

void PhysicsWorld::AdoptLiveComponents() {
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    World::Get().ForEachLiveComponent([&](Component* c) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c))
            bodies.push_back(rb);
        else if (auto* col = dynamic_cast<Collider2D*>(c))
            colliders.push_back(col);
    });
    // Bodies first, so that colliders find the bodies they belong to.
    for (Rigidbody2D* rb : bodies)
        if (rb->live_ && !rb->world_) OnRigidbodyEnabled(*rb);
    for (Collider2D* c : colliders)
        if (c->inSimulation_ && !c->world_) OnColliderEnabled(*c);
}

// Only the components' side is cleared here; the Box2D bodies and fixtures are freed together with
// world_.
void PhysicsWorld::ForgetAll() {
    world_->SetContactListener(nullptr);
    handles_.ForEach([](Collider2D* c, Rigidbody2D* rb) {
        if (c) {
            c->world_ = nullptr;
            c->handle_ = 0;
            c->body_ = nullptr;
            c->rigidbody_ = nullptr;
            c->ownsBody_ = false;
            c->fixtures_.clear();
            c->listIndex_ = -1;
        }
        if (rb) {
            if (rb->body_) {
                // The velocity is saved in the component, in degrees for the spin, because
                // EnsureBody starts a new body from these fields if another world takes the
                // component over.
                rb->velocity_ = {rb->body_->GetLinearVelocity().x,
                                 rb->body_->GetLinearVelocity().y};
                rb->angularVelocity_ = rb->body_->GetAngularVelocity() * Mathf::Rad2Deg;
            }
            rb->world_ = nullptr;
            rb->handle_ = 0;
            rb->body_ = nullptr;
            rb->colliders_.clear();
            rb->listIndex_ = -1;
            rb->moveTo_ = rb->turnTo_ = rb->restoreVelocity_ = false;
        }
    });
    bodies_.clear();
    colliders_.clear();
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::set_gravity(Vec2 g) {
    // Only the current world goes through the shared Physics2D setting; any other world changes
    // its own gravity alone.
    if (current_ == this)
        Physics2D::set_gravity(g);
    else
        world_->SetGravity({g.x, g.y});
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) const {
    // Box2D offers no const access to user data.
    return fixture ? handles_.collider(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return contacts_->IsTouching(a.handle_, b.handle_);
}

// Refilter marks existing contacts to be filtered again and lets new pairs form, both at the next
// step.
void PhysicsWorld::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
}

void PhysicsWorld::FixedStep(float dt) {
    // Written this way round so that a NaN dt is refused as well as zero and negative ones.
    if (!(dt > 0)) return;
    ++step_;
    // Precedes the sync, which can already destroy and rebuild shapes and so end contacts.
    contacts_->BeginStep(step_);
    SyncFromTransforms(dt);
    world_->Step(dt, velocityIterations, positionIterations);
    SyncToTransforms();
    // After Step has returned, when Box2D allows bodies to be created and destroyed again, and
    // after the transforms have their new places.
    contacts_->Deliver();
}

void PhysicsWorld::SyncFromTransforms(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // Moves of the transform are not lost here: RefreshBodyEnabled reads it again when the
        // body comes back.
        if (!b->IsEnabled()) {
            rb->moveTo_ = rb->turnTo_ = false;
            continue;
        }
        Vec3 p;
        float angle;
        if (MovedFromCode(*rb->transform(), rb->lastPosition_, rb->lastAngle_, p, angle)) {
            // Wakes what touches the body at its old place; Wake below then deals with the body at
            // its new one.
            WakeTouching(b);
            b->SetTransform({p.x, p.y}, angle * Mathf::Deg2Rad);
            Wake(b);
        }
        if (!rb->moveTo_ && !rb->turnTo_) continue;
        // Box2D does not move static bodies by velocity, so the target is set directly.
        if (b->GetType() == b2_staticBody) {
            PlaceBody(*rb, rb->moveTo_ ? rb->moveTarget_ : rb->position(),
                      rb->turnTo_ ? rb->turnTarget_ : rb->rotation());
        } else {
            // The velocity that lands on the target in one step; the body's own comes back
            // after the step.
            rb->keptVelocity_ = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
            rb->keptAngularVelocity_ = b->GetAngularVelocity();
            // Starting from the current values lets a move without a turn keep the body's spin,
            // and a turn without a move its velocity. Going from x = 1 to x = 1.5 with dt = 0.02
            // takes 0.5 / 0.02 = 25 units per second.
            b2Vec2 v = b->GetLinearVelocity();
            float w = b->GetAngularVelocity();
            if (rb->moveTo_)
                v = (1.0f / dt) * (b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y) - b->GetPosition());
            if (rb->turnTo_) w = (rb->turnTarget_ * Mathf::Deg2Rad - b->GetAngle()) / dt;
            b->SetLinearVelocity(v);
            b->SetAngularVelocity(w);
            b->SetAwake(true);
            rb->restoreVelocity_ = true;
        }
        rb->moveTo_ = rb->turnTo_ = false;
    }

    // Reattaching removes from and appends to colliders_, so it waits until the loop over that
    // list is done; a rebuild leaves the list alone.
    reattach_.clear();
    for (Collider2D* c : colliders_) {
        bool reattach = false;
        if (ShapeFrameChanged(*c, reattach)) {
            if (reattach)
                reattach_.push_back(c);
            else
                RebuildCollider(*c);
        }
        int layer = c->gameObject()->layer();
        // A new layer alone needs only new filtering, not new shapes. After a rebuild builtLayer_
        // is already up to date and this is skipped.
        if (layer != c->builtLayer_) {
            c->builtLayer_ = layer;
            for (b2Fixture* f : c->fixtures_)
                f->Refilter();
        }
        Vec3 p;
        float angle;
        // Colliders on a Rigidbody2D follow its body, so only those with a static body of their
        // own are checked.
        if (c->ownsBody_ &&
            MovedFromCode(*c->transform(), c->lastPosition_, c->lastAngle_, p, angle)) {
            WakeTouching(c->body_);
            c->body_->SetTransform({p.x, p.y}, angle * Mathf::Deg2Rad);
            Wake(c->body_);
        }
    }
    for (Collider2D* c : reattach_) {
        DetachCollider(*c);
        AttachCollider(*c);
    }
}

void PhysicsWorld::SyncToTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // Done before the skip below, so that a body which is asleep or disabled by now gets its
        // own velocity back too.
        if (rb->restoreVelocity_) {
            b->SetLinearVelocity({rb->keptVelocity_.x, rb->keptVelocity_.y});
            b->SetAngularVelocity(rb->keptAngularVelocity_);
            rb->restoreVelocity_ = false;
        }
        if (!b->IsEnabled() || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Transform* t = rb->transform();
        b2Vec2 bp = b->GetPosition();
        float degrees = b->GetAngle() * Mathf::Rad2Deg;
        // Written only on a difference, which leaves the transforms of unmoved bodies untouched; z
        // and the other two angles are kept.
        if (bp.x != rb->lastPosition_.x || bp.y != rb->lastPosition_.y)
            t->set_position({bp.x, bp.y, t->position().z});
        if (degrees != rb->lastAngle_) {
            Vec3 e = t->eulerAngles();
            t->set_eulerAngles({e.x, e.y, degrees});
        }
        if (t->parent()) {
            // Under a parent the transform keeps what the matrices round to.
            Vec3 p = t->position();
            // Storing the body's exact values here would make the rounding look like a move by
            // code at the next step.
            rb->lastPosition_ = {p.x, p.y};
            rb->lastAngle_ = t->eulerAngles().z;
        } else {
            rb->lastPosition_ = {bp.x, bp.y};
            rb->lastAngle_ = degrees;
        }
    }
}

// Moves body and transform together at once, without passing through the places in between, and
// stores what the transform then reports so that the next sync finds nothing to do.
void PhysicsWorld::PlaceBody(Rigidbody2D& rb, Vec2 position, float degrees) {
    b2Body* b = rb.body_;
    WakeTouching(b);
    b->SetTransform({position.x, position.y}, degrees * Mathf::Deg2Rad);
    Transform* t = rb.transform();
    t->set_position({position.x, position.y, t->position().z});
    Vec3 e = t->eulerAngles();
    t->set_eulerAngles({e.x, e.y, degrees});
    Vec3 p = t->position();
    rb.lastPosition_ = {p.x, p.y};
    rb.lastAngle_ = t->eulerAngles().z;
    if (b->IsEnabled()) Wake(b);
}

// Box2D does not wake the neighbours of a body that is moved by SetTransform, and something
// resting on it would stay asleep in the air. Call it before the change, while the contacts still
// exist.
void PhysicsWorld::WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching() && e->other->GetType() != b2_staticBody)
            e->other->SetAwake(true);
}

void PhysicsWorld::Wake(b2Body* body) {
    // A static body never wakes, so the sleeping bodies around its shapes are woken instead.
    if (body->GetType() != b2_staticBody) {
        body->SetAwake(true);
        return;
    }
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
            // True continues the query; false would end it at the first fixture.
            return true;
        }
    } waker;
    // A shape can have several children, such as the edges of a chain, each with a box of its own.
    // The query compares boxes only, so bodies that are merely close may be woken as well.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), i);
            world_->QueryAABB(&waker, box);
        }
}

}  // namespace platform
