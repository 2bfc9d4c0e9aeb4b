// Registers the physics components under their template names: Rigidbody2D, BoxCollider2D,
// CircleCollider2D, PolygonCollider2D and EdgeCollider2D.
#pragma once

namespace platform {

void RegisterPhysicsTypes();

}  // namespace platform
