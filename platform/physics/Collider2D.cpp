#include "physics/Collider2D.h"

#include "resources/FieldReader.h"

namespace platform {

void Collider2D::Deserialize(FieldReader& f) {
    f.Read("offset", offset);
    f.Read("isTrigger", isTrigger);
}

void BoxCollider2D::Deserialize(FieldReader& f) {
    Collider2D::Deserialize(f);
    f.Read("size", size_);
}

void CircleCollider2D::Deserialize(FieldReader& f) {
    Collider2D::Deserialize(f);
    f.Read("radius", radius_);
}

}  // namespace platform
