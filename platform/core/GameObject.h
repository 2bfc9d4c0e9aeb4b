// A named object in a scene: a transform, a list of components, children in sibling order, and
// an active flag that applies to everything beneath it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"

namespace platform {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
  public:
    // Makes an object at the root of the active scene, or under `parent`. With `rect` the object
    // gets an interface rectangle (RectTransform) as its transform.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr,
                              bool rect = false);
    // Makes an object that stays unborn (no Awake, no OnEnable for anything added) until
    // World::Activate is called on its root; template instantiation builds trees this way.
    static GameObject* CreateUnborn(std::string name, GameObject* parent, bool rect);
    ~GameObject() override;

    // The template node this object was built from, kept so that a live object can be copied.
    const std::shared_ptr<const void>& templateSource() const { return templateSource_; }
    void set_templateSource(std::shared_ptr<const void> source) {
        templateSource_ = std::move(source);
    }

    Transform* transform() const { return transform_; }

    // Whether a component that listens to lasting contacts was ever added here (see
    // Component::listensToContactStay); the physics world skips the reports when not.
    bool mayHearContactStay() const { return mayHearContactStay_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->listensToContactStay_ = detail::OverridesContactStay<T>();
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested())
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Scene* scene() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    // A descendant by a path of child names, "A/B/C" (the first match at each step).
    GameObject* Find(std::string_view path) const;
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    // The names from the scene root down to this object, joined by "/".
    std::string Path() const;

    // An active object found by name (or by a path "A/B") in every loaded scene.
    static GameObject* FindInScenes(std::string_view nameOrPath);

  private:
    friend class World;
    friend class Scene;
    explicit GameObject(std::string name, bool rect);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (auto& ch : children_)
            ch->CollectInChildren<T>(out, includeInactive);
    }
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    // Weak references to the children, for walks during which callbacks may change them.
    std::vector<Ref<GameObject>> ChildRefs() const;
    void UpdateActiveInHierarchy(bool parentActive);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // for root objects; children take their root's
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;  // built from a template and not yet brought to life
    bool mayHearContactStay_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::shared_ptr<const void> templateSource_;
};

// Destroys an object or component at the end of the frame; a destroyed game object takes its
// children with it.
void Destroy(Object* obj);
// Destroys an object at once (its OnDisable and OnDestroy run now).
void DestroyImmediate(GameObject* obj);
// Keeps a root object alive across scene changes.
void DontDestroyOnLoad(GameObject* obj);

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace platform
