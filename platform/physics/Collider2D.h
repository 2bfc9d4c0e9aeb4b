// Collider shapes of the 2-D physics world, as components: where an object can be touched
// and what it collides with.
//
// A collider hangs its shapes on the Rigidbody2D of its object or of the nearest parent that
// has one; without one it is static and gets a body of its own. Shapes follow the scale of the
// transforms between the collider and its body, and are rebuilt when that scale, `offset`,
// `isTrigger` or the shape's own size changes. The object's layer decides what it collides
// with (Physics2D::IgnoreLayerCollision).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "physics/PhysicsTypes.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace platform {

class ColliderShapeSink;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    // Read at every physics step; a change rebuilds the shapes.
    Vec2 offset;
    bool isTrigger = false;

    // Mass per unit area; counts for a body that takes its mass from its colliders.
    float density() const { return density_; }
    void set_density(float d);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void set_sharedMaterial(PhysicsMaterial2D m);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }

    // The body the shapes hang on: this object's or a parent's Rigidbody2D; none when static.
    Rigidbody2D* attachedRigidbody() const;
    // The object's layer as a mask bit (layer 14 is 0x4000).
    std::uint32_t categoryBit() const;
    // Whether the collider's shapes are in the physics world now.
    bool isSimulated() const { return !fixtures_.empty(); }
    // World box around the shapes (at the transform's position with no size when not simulated).
    Bounds2D bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // Whether this collider and `other` touch (or overlap, for triggers) after the last step.
    bool IsTouching(const Collider2D* other) const;

    void Deserialize(FieldReader& fields) override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  protected:
    // Hands the collider's shapes to `out`. Points are in the collider's own space; `toBody`
    // maps them into the frame of the body they hang on (scale and placement included).
    virtual void BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const = 0;
    // The class name, for messages.
    virtual const char* TypeLabel() const = 0;
    // The shape's own geometry changed: rebuild at once if simulated.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class ColliderShapeSink;

    // The local placement of one transform between the body's object and this one.
    struct Placement {
        Vec3 position, euler, scale;
        bool operator==(const Placement&) const = default;
    };

    float density_ = 1.0f;
    PhysicsMaterial2D material_;

    PhysicsWorld* world_ = nullptr;     // the world that knows this collider, if any
    std::uint64_t handle_ = 0;          // its id in that world (fixture user data)
    b2Body* body_ = nullptr;            // the body its shapes hang on
    Rigidbody2D* rigidbody_ = nullptr;  // that body's component (none for an own static body)
    bool ownsBody_ = false;
    bool inSimulation_ = false;  // between OnEnable and OnDisable
    bool warnedShape_ = false;
    int listIndex_ = -1;
    std::vector<b2Fixture*> fixtures_;

    // What the shapes were built from, compared at each step.
    Vec2 builtOffset_;
    bool builtTrigger_ = false;
    int builtLayer_ = 0;
    Vec2 builtScale_{1, 1};
    std::vector<Placement> builtChain_;  // from this object up to (not including) the body's
    // An own static body: the transform at the last sync.
    Vec2 lastPosition_;
    float lastAngle_ = 0;
};

// A rectangle centred on `offset`; a positive edge radius rounds it and grows it outwards.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void set_size(Vec2 s);
    float edgeRadius() const { return edgeRadius_; }
    void set_edgeRadius(float r);
    void Deserialize(FieldReader& fields) override;

  protected:
    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const override;
    const char* TypeLabel() const override { return "BoxCollider2D"; }

  private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

// A circle centred on `offset`; its radius follows the larger of the two scale axes.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void set_radius(float r);
    void Deserialize(FieldReader& fields) override;

  protected:
    void BuildShapes(const Affine2D& toBody, ColliderShapeSink& out) const override;
    const char* TypeLabel() const override { return "CircleCollider2D"; }

  private:
    float radius_ = 0.5f;
};

}  // namespace platform
