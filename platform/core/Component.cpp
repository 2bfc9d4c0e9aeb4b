/*
 * Forwards a component's requests to its game object and to the World, which handles its routines
 * and is told of changes to the enabled flag.
 */
#include "core/Component.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "core/World.h"

namespace platform {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::set_enabled(bool value) {
    // Setting the same value again does not notify the World; a new value is stored before the
    // call, so the World can read it.
    if (enabled_ == value) return;
    enabled_ = value;
    World::Get().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && awoken_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    World::Get().StopRoutine(handle.id);
}

void Component::StopAllCoroutines() {
    World::Get().StopRoutinesOf(this);
}

// Reads nothing by default; a component with fields to load overrides it.
void Component::Deserialize(FieldReader& /*fields*/) {}

}  // namespace platform
