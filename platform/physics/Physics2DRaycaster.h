// Lets the interface's event system reach objects of the world: a tap that hits no interface
// element goes to the topmost object whose collider contains the point under it (through the
// main camera), so components with the pointer handler interfaces get presses, releases and
// clicks on world objects too.
#pragma once

#include <vector>

#include "core/Math.h"
#include "physics/Physics2D.h"

namespace platform {

class Collider2D;
class EventSystem;
class GameObject;

class Physics2DRaycaster {
  public:
    // Adds the raycaster to `events`; only colliders on the layers of `layerMask` count.
    static void Install(EventSystem& events, int layerMask = Physics2D::DefaultRaycastLayers);

    // The object under a screen point, or nothing; `worldHit` gets the point in world units.
    static GameObject* Raycast(Vec2 screen, Vec2* worldHit,
                               int layerMask = Physics2D::DefaultRaycastLayers);
    // Of colliders under one point, the one drawn on top: the higher sorting layer, then the
    // higher order in the layer, then the nearer to the camera (smaller z).
    static Collider2D* Topmost(const std::vector<Collider2D*>& hits);
};

}  // namespace platform
