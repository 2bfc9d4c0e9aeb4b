// Small value types of the 2-D physics layer: body kinds, force modes, surface materials and
// the axis-aligned box of a collider.
#pragma once

#include "core/Math.h"

namespace platform {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Force: applied over the coming step (newtons). Impulse: an instant change of momentum.
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Continuous detection keeps fast bodies from tunnelling through other moving bodies.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

// How a surface grips and bounces. Friction of two touching surfaces mixes as the square root
// of their product; the bounce is the larger of the two.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 center;
    Vec2 size;
    constexpr Vec2 extents() const { return size * 0.5f; }
    constexpr Vec2 min() const { return center - extents(); }
    constexpr Vec2 max() const { return center + extents(); }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
};

}  // namespace platform
