// The physics settings and queries of the 2-D world: gravity, which layers collide, and the
// colliders at a point, within a circle or along a ray. Queries see the shapes as they were
// after the last step (or as moved since by Rigidbody2D::set_position); with no physics world
// they find nothing.
//
// Layer masks are bit sets of GameObject::layer(): layer n is bit 1 << n.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the ray's length

    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vec2 gravity() { return gravity_; }
    static void set_gravity(Vec2 g);

    // Whether queries report trigger colliders, and whether a ray that starts inside a
    // collider hits it (at distance 0, with the normal against the ray).
    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;

    // The collision matrix: by default every layer collides with every layer.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool LayersCollide(int layer1, int layer2) {
        return (collides_[Clamp(layer1)] >> Clamp(layer2)) & 1u;
    }

    // Colliders whose shape overlaps the circle (an exact test, not only the boxes around the
    // shapes), each once.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    // The same into `results` (cleared first), keeping its storage; returns the count.
    static int OverlapCircleNonAlloc(Vec2 point, float radius, std::vector<Collider2D*>& results,
                                     int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 point, float radius,
                                     int layerMask = DefaultRaycastLayers);
    // Colliders containing the point (lines contain nothing).
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    int layerMask = DefaultRaycastLayers);
    static int OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& results,
                                    int layerMask = DefaultRaycastLayers);
    // The first collider along the ray; an empty hit when there is none.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);

    // Back to the defaults: gravity (0, -9.81), all layers colliding, queries hitting
    // triggers and starting in colliders (tests).
    static void ResetSettings();

  private:
    static int Clamp(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }
    static std::array<std::uint32_t, kLayerCount> AllCollide() {
        std::array<std::uint32_t, kLayerCount> m{};
        m.fill(0xffffffffu);
        return m;
    }
    static inline Vec2 gravity_{0, -9.81f};
    static inline std::array<std::uint32_t, kLayerCount> collides_ = AllCollide();
};

}  // namespace platform
