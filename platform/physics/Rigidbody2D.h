// A body of the 2-D physics world as a component. Dynamic bodies fall and are pushed; kinematic
// ones move only by their velocity or MovePosition and push dynamic ones aside; static ones
// stay. The body exists while the component is enabled on an active object: deactivating the
// object takes it out of the simulation and reactivating puts it back where its transform is,
// with its velocity kept. Moving the transform from code moves the body at the next step;
// after each step the transform follows the body (world position and rotation about z).
//
// Angles are degrees, counter-clockwise; angular velocity is degrees per second.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "physics/PhysicsTypes.h"

class b2Body;

namespace platform {

class Collider2D;
class PhysicsWorld;

class Rigidbody2D : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void set_bodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void set_isKinematic(bool k) {
        set_bodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float s);
    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    float angularVelocity() const;
    void set_angularVelocity(float degreesPerSecond);
    // Linear and angular damping: the share of velocity lost per second, roughly.
    float drag() const { return drag_; }
    void set_drag(float d);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d);

    // The body's mass: set here (1 by default), or taken from the colliders' density and area
    // when useAutoMass is on.
    float mass() const;
    void set_mass(float m);
    bool useAutoMass() const { return useAutoMass_; }
    void set_useAutoMass(bool v);

    // Off: the body and its colliders leave the simulation (an object parked by a pool).
    bool simulated() const { return simulated_; }
    void set_simulated(bool v);
    bool freezeRotation() const { return freezeRotation_; }
    void set_freezeRotation(bool v);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void set_collisionDetectionMode(CollisionDetectionMode2D m);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void set_sleepMode(RigidbodySleepMode2D m);

    void WakeUp();
    void Sleep();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }

    // World position and rotation of the body. Setting them moves the body and its transform
    // at once.
    Vec2 position() const;
    void set_position(Vec2 p);
    float rotation() const;
    void set_rotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the target during the next step by the velocity that reaches it, so
    // what it touches on the way is pushed or carried. Meant for kinematic bodies.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    // The colliders whose shapes hang on this body.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void Deserialize(FieldReader& fields) override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  private:
    friend class PhysicsWorld;
    void ApplyMass();
    void ApplyEnabled();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float mass_ = 1;
    bool useAutoMass_ = false;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    // Kept here while there is no body, and handed to it when it is made.
    Vec2 velocity_;
    float angularVelocity_ = 0;  // degrees per second

    PhysicsWorld* world_ = nullptr;
    std::uint64_t handle_ = 0;  // its id in the world (body user data)
    b2Body* body_ = nullptr;
    bool live_ = false;  // between OnEnable and OnDisable
    int listIndex_ = -1;
    std::vector<Collider2D*> colliders_;

    // The transform at the last sync, to tell a move from code.
    Vec2 lastPosition_;
    float lastAngle_ = 0;
    // MovePosition / MoveRotation targets for the next step, and the velocity to restore.
    bool moveTo_ = false, turnTo_ = false, restoreVelocity_ = false;
    Vec2 moveTarget_;
    float turnTarget_ = 0;
    Vec2 keptVelocity_;
    float keptAngularVelocity_ = 0;
};

}  // namespace platform
