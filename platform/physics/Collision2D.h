// What a component hears about a contact of its object's colliders: the collider it touched,
// its own collider, the bodies of both and where they touch. Delivered after each physics step
// through Component::OnCollisionEnter2D / Stay2D / Exit2D.
#pragma once

#include <array>

#include "core/Math.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;        // world position of the touch
    Vec2 normal;       // unit normal pointing from the other collider towards this object's
    float separation;  // negative while the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other object's collider
    Collider2D* otherCollider = nullptr;    // this object's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, if it has one
    // The other body's velocity minus this one's (at the first touch for Enter, after the
    // step for Stay and Exit).
    Vec2 relativeVelocity;
    // Touching points: up to two, none on Exit.
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    // The other collider's object and transform.
    GameObject* gameObject() const;
    Transform* transform() const;
    ContactPoint2D GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace platform
