/*
 * Both lookups go through the other collider and give null when none is set.
 */
#include "physics/Collision2D.h"

#include "physics/Collider2D.h"

namespace platform {

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace platform
