// Behaviour attached to a game object. The engine calls the lifecycle hooks in this order:
// Awake when the object first becomes active, OnEnable each time the component becomes active and
// enabled, Start once before its first FixedUpdate/Update, then FixedUpdate (each physics step),
// Update and LateUpdate (each frame) while active and enabled, OnDisable when it stops being so,
// and OnDestroy when it is destroyed.
#pragma once

#include <string>
#include <type_traits>

#include "core/Object.h"
#include "core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class FieldReader;
class Collider2D;
struct Collision2D;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // Behaviours can be switched off without deactivating their object.
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Routines run on this component and stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Prefab and scene files describe a component by its registered type name and its fields.
    virtual void Deserialize(FieldReader& fields);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The pointer went down on one of this object's colliders, and came up again (wherever it
    // is then), as a finger tapping a thing in the world.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    // An event of an animation playing on this object, by its function name.
    virtual void OnAnimationEvent(const std::string& /*function*/) {}
    // Physics contacts of this object's colliders, delivered after each physics step.
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // The transform component itself is part of its object and never runs lifecycle hooks.
    virtual bool IsTransform() const { return false; }

    // The registered type name this component was created from ("" when made in code).
    const std::string& typeName() const { return typeName_; }

    // Whether the class overrides OnCollisionStay2D or OnTriggerStay2D. The physics world
    // reports a contact that lasts to the objects at every step, and leaves the report out
    // where nothing can hear it. True unless the class was known where the component was made.
    bool listensToContactStay() const { return listensToContactStay_; }

  private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;

    GameObject* gameObject_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;         // in the world's update list (active, enabled, OnEnable ran)
    bool startQueued_ = false;  // waiting in the world's Start queue
    bool listensToContactStay_ = true;
    int liveIndex_ = -1;
};

namespace detail {
// A class that does not override a hook names it as a member of Component.
template <class T>
constexpr bool OverridesContactStay() {
    if constexpr (requires {
                      &T::OnCollisionStay2D;
                      &T::OnTriggerStay2D;
                  }) {
        return !std::is_same_v<decltype(&T::OnCollisionStay2D),
                               decltype(&Component::OnCollisionStay2D)> ||
               !std::is_same_v<decltype(&T::OnTriggerStay2D),
                               decltype(&Component::OnTriggerStay2D)>;
    } else {
        return true;  // overridden out of sight (not public): it may listen
    }
}
}  // namespace detail

}  // namespace platform

// GetComponent<T> is defined with GameObject.
#include "core/GameObject.h"
