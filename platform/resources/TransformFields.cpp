// Template fields of the plain transform.
#include "core/Transform.h"
#include "resources/FieldReader.h"

namespace platform {

void Transform::Deserialize(FieldReader& fields) {
    Vec3 v;
    if (fields.Read("position", v)) set_localPosition(v);
    float z = 0;
    // A single number turns about z only, so 90 gives (0, 0, 90); a list sets all three angles.
    // Has must come first, since at() throws on a missing key.
    if (fields.Has("rotation") && fields.raw().at("rotation").is_number()) {
        if (fields.Read("rotation", z)) set_localEulerAngles({0, 0, z});
    } else if (fields.Read("rotation", v)) {
        set_localEulerAngles(v);
    }
    if (fields.Read("scale", v)) set_localScale(v);
}

// Copies local values, so under another parent the world placement can differ.
void Transform::CopyPlacementFrom(const Transform& other) {
    set_localPosition(other.localPosition());
    set_localEulerAngles(other.localEulerAngles());
    set_localScale(other.localScale());
}

}  // namespace platform
