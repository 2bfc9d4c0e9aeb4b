// Turns the frame's pointer input into interface events: press, release, click, enter, exit,
// and drags, for the topmost element under the pointer across all canvases (higher sorting
// order first). Other raycasters (the physics world) can take part with a priority below the
// interface.
#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/Object.h"
#include "ui/PointerEvents.h"

namespace platform {

class GameObject;

class EventSystem : public EngineSystem {
  public:
    EventSystem();
    ~EventSystem() override;
    static EventSystem* current() { return current_; }

    void AfterInput() override;

    // The topmost interface object under a screen point.
    GameObject* RaycastUI(Vec2 screen, Vec2* worldHit = nullptr) const;
    // Whether the pointer is over an interface element that catches it.
    bool IsPointerOverGameObject() const;

    // Extra raycasters consulted when no interface element is hit.
    using Raycaster = std::function<GameObject*(Vec2 screen, Vec2* worldHit)>;
    void AddRaycaster(Raycaster r) { raycasters_.push_back(std::move(r)); }

    float dragThreshold = 10;  // pixels

    // The control that holds the selection (the last one pressed), or nothing.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    const PointerEventData& pointer() const { return data_; }

    // Objects that currently have a handler component of type H (found up the parents).
    template <class H>
    static GameObject* FindHandler(GameObject* go);

  private:
    GameObject* Raycast(Vec2 screen, Vec2* worldHit) const;
    void Press(Vec2 pos);
    void Move(Vec2 pos);
    void Release(Vec2 pos);
    void SetEnter(GameObject* go);
    static inline EventSystem* current_ = nullptr;
    PointerEventData data_;
    bool pressed_ = false;
    Ref<GameObject> selected_;
    std::vector<Raycaster> raycasters_;
};

}  // namespace platform

#include "core/Component.h"
#include "core/GameObject.h"

namespace platform {
template <class H>
GameObject* EventSystem::FindHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return g;
    return nullptr;
}
}  // namespace platform
