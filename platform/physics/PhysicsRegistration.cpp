/*
 * Ties each physics component class to the name the component registry knows it by; the names are
 * string literals, so renaming a class here does not change the name it is registered under.
 */
#include "physics/PhysicsRegistration.h"

#include "physics/Collider2D.h"
#include "physics/EdgeCollider2D.h"
#include "physics/PolygonCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "resources/ComponentRegistry.h"

namespace platform {

void RegisterPhysicsTypes() {
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
}

}  // namespace platform
