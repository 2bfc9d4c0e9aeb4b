/*
 * Builds and maintains the object tree: each object is owned by its parent's child list or, for a
 * root, by its scene's root list, and raw pointers elsewhere only borrow it. Creation, reparenting
 * and reordering move that ownership between lists and then tell the transform. Activity is cached
 * per object and pushed down the tree on a change, with the World told so that it can react.
 * Unborn objects only have their flags updated, without those reports.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/Component.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "core/TransformFactory.h"
#include "core/World.h"

namespace platform {

GameObject::GameObject(std::string name, bool rect) {
    name_ = std::move(name);
    std::unique_ptr<Transform> t =
        rect ? TransformFactory::MakeRect() : std::make_unique<Transform>();
    t->gameObject_ = this;
    t->set_name(name_);
    transform_ = t.get();
    // The transform goes straight into the list, first and without AttachComponent, so the World
    // gets no OnComponentAdded for it. The list owns it; transform_ is a plain pointer into it.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so that a child never outlives the object its transform points to.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    World& world = World::Get();
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        // A child added under an unborn parent is unborn too. activeSelf_ starts true, so the
        // parent's cached state is already the right one for the child.
        go->constructing_ = parent->constructing_;
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene* scene = world.activeScene();
        if (!scene) scene = world.CreateScene("Untitled", -1);
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
        go->activeInHierarchy_ = true;
    }
    go->transform_->OnParentChanged();
    return go;
}

GameObject* GameObject::CreateUnborn(std::string name, GameObject* parent, bool rect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    // Set before anything can be attached. activeInHierarchy_ stays false below even though
    // activeSelf_ is true, so the object counts as inactive until it is brought to life.
    go->constructing_ = true;
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        World& world = World::Get();
        Scene* scene = world.activeScene();
        if (!scene) scene = world.CreateScene("Untitled", -1);
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    go->activeInHierarchy_ = false;
    go->transform_->OnParentChanged();
    return go;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->set_name(name_);
    // AddComponent fills in the listening flag before calling here. The mark on the object is not
    // taken back when the component goes, hence "may".
    if (c->listensToContactStay_ && !c->IsTransform()) mayHearContactStay_ = true;
    components_.push_back(std::move(component));
    // Reported last, so the World sees a component that already has its owner, its name and its
    // place in the list.
    World::Get().OnComponentAdded(c);
    return c;
}

// Only roots carry scene_, so the answer comes from the top of the parent chain.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Under an inactive parent only activeSelf_ changes: true && false is still false, so the
    // update below stops at once.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // An unchanged state ends the walk here, since nothing beneath can change either; a child
    // switched off by itself shields its whole subtree this way.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (constructing_) {
        for (auto& c : children_)
            c->UpdateActiveInHierarchy(now);
        return;
    }
    World& world = World::Get();
    if (now) {
        // Activation runs parent first, deactivation children first. The loop reads
        // activeInHierarchy_ afresh for each child, because a callback may have switched this
        // object off again.
        world.OnObjectActivated(this);
        // Copy: an OnEnable may add or move children.
        for (auto& k : ChildRefs())
            if (k && k->parent_ == this) k->UpdateActiveInHierarchy(activeInHierarchy_);
    } else {
        // The weak references go null for children destroyed by a callback, and the parent check
        // skips those moved elsewhere.
        for (auto& k : ChildRefs())
            if (k && k->parent_ == this) k->UpdateActiveInHierarchy(false);
        world.OnObjectDeactivated(this);
    }
}

std::vector<Ref<GameObject>> GameObject::ChildRefs() const {
    std::vector<Ref<GameObject>> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.emplace_back(c.get());
    return out;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "/A/B" act like "A/B", and an empty path yields
        // this object itself.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part && !c->destroyRequested_) {
                next = c.get();
                break;
            }
        // There is no backtracking: with two children named A of which only the second holds B,
        // "A/B" finds nothing.
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || scene_)) return;
    // Ownership runs from parent to child, so a cycle would cut the branch off from its scene and
    // leave it owning itself.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("cannot make " + name_ + " a child of its own descendant " + newParent->name_);
        return;
    }
    // Read before the move, while the transform still answers relative to the old parent.
    Vec3 worldPos = transform_->position();
    Vec3 worldEuler = transform_->eulerAngles();
    Vec3 worldScale = transform_->lossyScale();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is held here across the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);

    // parent_ still names the old parent at this point, which is how a former child finds the
    // scene whose root list it may join.
    Scene* oldScene = scene();
    parent_ = newParent;
    if (newParent) {
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = oldScene ? oldScene : World::Get().activeScene();
        scene_->roots_.push_back(std::move(self));
    }
    transform_->OnParentChanged();
    if (worldPositionStays) {
        transform_->set_position(worldPos);
        transform_->set_eulerAngles(worldEuler);
        // World scale 6 under a parent of scale 2 becomes local scale 3. An axis where the
        // parent's scale is 0 keeps the world value, avoiding a division by zero.
        Vec3 ps = newParent ? newParent->transform_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->set_localScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes last, so callbacks triggered by a change of activity find the object already linked
    // and placed.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
    auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    // Out-of-range positions go to the nearest end: in a list of 4, -5 becomes 0 and 9 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == cur) return;
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index counts the list without this object: moving A to 2 in A B C D gives B C D after
    // the erase, then B C A D.
    list.insert(list.begin() + index, std::move(self));
    transform_->OnParentChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        path = p->name_ + "/" + path;
    return path;
}

GameObject* GameObject::FindInScenes(std::string_view nameOrPath) {
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // The first part is matched against active roots only, so a bare name finds a root and not a
    // nested object. When the rest of the path fails or leads to an inactive object, the search
    // goes on with the next root of that name.
    for (Scene* s : World::Get().loadedScenes()) {
        for (auto& r : s->roots_) {
            if (r->destroyRequested_ || !r->activeInHierarchy_) continue;
            if (r->name_ == rootName) {
                GameObject* hit = rest.empty() ? r.get() : r->Find(rest);
                if (hit && hit->activeInHierarchy_) return hit;
            }
        }
    }
    return nullptr;
}

void Destroy(Object* obj) {
    if (obj) World::Get().RequestDestroy(obj);
}

void DestroyImmediate(GameObject* obj) {
    if (obj) World::Get().DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Children are refused because their lifetime belongs to their parent.
    if (obj->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + obj->name());
        return;
    }
    World::Get().MakePersistent(obj);
}

}  // namespace platform
