// The 2-D physics world (Box2D) as an engine system. Each fixed step of the frame loop:
//   1. bodies whose transform was moved or turned from code jump there; MovePosition targets
//      become velocities; colliders whose scale, offset, trigger flag or layer changed are
//      rebuilt or refiltered;
//   2. one Box2D step of the fixed length (the time scale only changes how many steps a frame
//      runs);
//   3. the transforms of awake dynamic and kinematic bodies take the bodies' placement;
//   4. the contact and trigger hooks of the touching objects' components run.
//
// One world at a time: make it before or after the scene's objects (it picks up the physics
// components already live) and add it with Engine::AddSystem. When it goes, the components
// forget their bodies and shapes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"
#include "physics/PhysicsHandles.h"

class b2Body;
class b2Fixture;
class b2World;

namespace platform {

class Collider2D;
class ContactTracker;
class Rigidbody2D;

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* current() { return current_; }

    void FixedStep(float dt) override;

    Vec2 gravity() const;
    void set_gravity(Vec2 g);
    int velocityIterations = 8;
    int positionIterations = 3;
    std::int64_t stepCount() const { return step_; }

    // For the queries and the engine's own tools.
    b2World& box2d() { return *world_; }
    const b2World& box2d() const { return *world_; }
    Collider2D* ColliderOf(const b2Fixture* fixture) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Re-runs the layer filter on every shape (after the collision matrix changed).
    void RefilterAll();

  private:
    friend class Rigidbody2D;
    friend class Collider2D;

    // Lifecycle of the components.
    void OnRigidbodyEnabled(Rigidbody2D& rb);
    void OnRigidbodyDisabled(Rigidbody2D& rb);
    void OnRigidbodyDestroyed(Rigidbody2D& rb, bool reattachColliders);
    void OnColliderEnabled(Collider2D& c);
    void OnColliderDisabled(Collider2D& c);
    void OnColliderDestroyed(Collider2D& c);
    void RebuildCollider(Collider2D& c);
    void ChangeBodyType(Rigidbody2D& rb);
    void RefreshBodyEnabled(Rigidbody2D& rb);
    // Puts the body and its transform at a place at once.
    void PlaceBody(Rigidbody2D& rb, Vec2 position, float degrees);

    void AdoptLiveComponents();
    void ForgetAll();
    void EnsureBody(Rigidbody2D& rb);
    void CreateOwnStaticBody(Collider2D& c);
    void AttachCollider(Collider2D& c, const Rigidbody2D* exclude = nullptr);
    void DetachCollider(Collider2D& c);
    void BuildShapes(Collider2D& c);
    void DestroyShapes(Collider2D& c);
    Rigidbody2D* FindRigidbody(const Collider2D& c, const Rigidbody2D* exclude) const;
    bool ShapeFrameChanged(Collider2D& c, bool& reattach) const;
    // Wakes the body, or for a static one what overlaps it, so that a move is noticed.
    void Wake(b2Body* body);
    // Wakes whatever rests on the body before the body leaves, changes or loses a shape:
    // Box2D leaves a sleeping stack hanging in the air when its support goes away.
    static void WakeTouching(b2Body* body);

    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);

    // The step's phases.
    void SyncFromTransforms(float dt);
    void SyncToTransforms();

    static inline PhysicsWorld* current_ = nullptr;
    std::unique_ptr<b2World> world_;
    PhysicsHandles handles_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Rigidbody2D*> bodies_;    // every component with a b2Body
    std::vector<Collider2D*> colliders_;  // every collider with a body to hang shapes on
    std::vector<Collider2D*> reattach_;   // scratch of the step: colliders moved to another body
    std::int64_t step_ = 0;
};

}  // namespace platform
