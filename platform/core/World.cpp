/*
 * Owns the scenes and drives what lives in them: waking, enabling, starting, updating and
 * destroying components, and resuming their routines. Components join live_ when enabled and leave
 * it when disabled; the update passes walk that list and pass over components whose Start has not
 * run. Callbacks can change the lists during a walk, so removals leave null holes until no walk is
 * running, and weak references tell whether an object survived. Requested destruction waits for
 * FlushDestroyed, while UnloadScene destroys at once. Routines are stacks of coroutine frames that
 * end with their owner or when its object is deactivated.
 */
#include "core/World.h"

#include <algorithm>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "core/Transform.h"

namespace platform {

struct World::Running {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    // The raw pointer above serves for comparing owners; this weak reference tells whether the
    // owner still exists.
    Ref<Component> ownerRef;
    std::vector<Routine::Handle> stack;  // outermost first; the last one is the one waiting
    // Frame in which the routine last suspended, and below it whether that was during the
    // end-of-frame pass. Both are needed to tell this frame from the next.
    std::int64_t waitFrame = 0;
    bool waitInEndOfFrame = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    Routine::promise_type& top() { return stack.back().promise(); }
    // Destroys the innermost frame first, since an awaited routine may refer to things in the
    // frame that awaits it. Handles do not free their frames by themselves, so a record must not
    // be dropped with a filled stack.
    void DestroyFrames() {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            it->destroy();
        stack.clear();
    }
};

namespace {
std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> w;
    return w;
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
// Defined here, where GameObject is a complete type, as the unique_ptrs in roots_ need for
// deleting.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->IsDestroyRequested()) out.push_back(r.get());
    return out;
}

World& World::Get() {
    auto& w = Instance();
    if (!w) w.reset(new World());
    return *w;
}

void World::Reset() {
    auto& w = Instance();
    if (w) {
        // Unloads while the instance is still in place, because OnDestroy callbacks may call
        // World::Get(), which would otherwise make a new world. The loop runs over a copy of the
        // list, as UnloadScene erases from scenes_.
        for (auto* s : w->loadedScenes())
            w->UnloadScene(s);
        w.reset();
    }
}

// The persistent scene is kept outside scenes_, so it is never picked as the active scene when
// another one is unloaded.
World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

World::~World() {
    for (auto& r : routines_)
        r->DestroyFrames();
}

Scene* World::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene* s = scenes_.back().get();
    if (!active_) active_ = s;
    return s;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    // Roots may be destroyed in any order; go from the last, as a stack unwinds.
    while (!scene->roots_.empty())
        DestroyNow(scene->roots_.back().get());
    // The persistent scene is emptied but stays, as MakePersistent relies on it.
    if (scene == persistent_.get()) return;
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void World::MakePersistent(GameObject* root) {
    Scene* from = root->scene_;
    if (!from || from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](auto& p) { return p.get() == root; });
    // An object that is not a root of its scene is left where it is.
    if (it == from->roots_.end()) return;
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->scene_ = persistent_.get();
}

// ---- Lifecycle --------------------------------------------------------------------------

void World::AddLive(Component* c) {
    if (c->live_) return;
    c->live_ = true;
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
}

void World::RemoveLive(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    // Only a hole is left here, because erasing would shift later entries under a running walk and
    // make it skip one. With no walk running, the list is compacted at once.
    live_[c->liveIndex_] = nullptr;
    c->liveIndex_ = -1;
    liveHasHoles_ = true;
    if (iterating_ == 0) CompactLive();
}

// Closes the holes and keeps the order: [A, null, B] becomes [A, B], and B's liveIndex_ goes from
// 2 to 1. RemoveLive depends on these indices being right.
void World::CompactLive() {
    if (!liveHasHoles_) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        live_[out] = live_[i];
        live_[out]->liveIndex_ = static_cast<int>(out);
        ++out;
    }
    live_.resize(out);
    liveHasHoles_ = false;
}

void World::EnableComponent(Component* c) {
    if (c->live_ || !c->enabled_) return;
    AddLive(c);
    c->OnEnable();
    // OnEnable may have disabled the component again, hence the check of live_. Start is queued
    // once in a component's life at most per pending entry; later enabling after Start has run
    // only calls OnEnable.
    if (!c->started_ && !c->startQueued_ && c->live_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
}

void World::DisableComponent(Component* c) {
    if (!c->live_) return;
    // Out of the list before the callback, so a nested call finds live_ false and does not run
    // OnDisable twice. Routines are not stopped here: disabling a component alone lets them go on,
    // while deactivating its object ends them.
    RemoveLive(c);
    c->OnDisable();
}

void World::OnComponentAdded(Component* c) {
    GameObject* go = c->gameObject_;
    // On an object still being built or inactive, Awake is put off until OnObjectActivated reaches
    // the component.
    if (go->constructing_ || !go->activeInHierarchy_ || c->IsTransform()) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have deactivated the object or asked for the component's destruction, so both are
    // checked again.
    if (go->activeInHierarchy_ && !c->IsDestroyRequested()) EnableComponent(c);
}

void World::OnObjectActivated(GameObject* go) {
    Ref<GameObject> alive(go);
    // Index loop: an Awake may add components to its own object.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->IsTransform() || c->IsDestroyRequested()) continue;
        if (!c->awoken_) {
            // Set before the call, so that a nested activation from inside Awake does not wake the
            // component a second time.
            c->awoken_ = true;
            c->Awake();
            // Awake may destroy or deactivate the object. After destruction its component list
            // must not be touched; after deactivation the remaining components stay asleep until
            // the next activation.
            if (!alive || !go->activeInHierarchy_) return;
        }
        EnableComponent(c);
        if (!alive || !go->activeInHierarchy_) return;
    }
}

void World::OnObjectDeactivated(GameObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->IsTransform()) continue;
        StopRoutinesOf(c);
        DisableComponent(c);
    }
}

void World::OnComponentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject_;
    // Before Awake a change of the flag is only remembered; EnableComponent reads it once the
    // component has woken.
    if (!go || go->constructing_ || !go->activeInHierarchy_ || !c->awoken_) return;
    if (c->enabled_)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void World::Activate(GameObject* root) {
    // Leave the building state everywhere first, so references between the new objects are
    // all in place before any Awake runs.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->constructing_ = false;
        order.push_back(g);
        // Pushed in reverse so that the first child is popped first, giving pre-order: a root with
        // children A and B yields root, A, A's children, B.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    bool parentActive = root->parent_ ? root->parent_->activeInHierarchy_ : true;
    root->activeInHierarchy_ = false;
    // Weak references, since an Awake may destroy objects that come later in the order.
    std::vector<Ref<GameObject>> refs;
    refs.reserve(order.size());
    for (GameObject* g : order)
        refs.emplace_back(g);
    // Recompute activity top-down and wake each active object in pre-order.
    for (std::size_t i = 0; i < refs.size(); ++i) {
        GameObject* g = refs[i].get();
        if (!g) continue;
        // Pre-order means the parent's flag is already final here. An active child under an
        // inactive parent gets activeInHierarchy_ false and is not woken.
        bool pa = g == root ? parentActive : (g->parent_ && g->parent_->activeInHierarchy_);
        g->activeInHierarchy_ = g->activeSelf_ && pa;
        if (g->activeInHierarchy_) OnObjectActivated(g);
    }
}

void World::RunPendingStarts() {
    // Index loop: a Start may enable further components.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        // Cleared before the check below, so a component disabled before its Start can be queued
        // again when it is next enabled.
        c->startQueued_ = false;
        // The entry is emptied before Start runs, as Start may lead to the component's
        // destruction.
        startQueue_[i] = nullptr;
        if (c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    // Components enabled by a Start were appended and handled in the same loop, so nothing is left
    // waiting here.
    startQueue_.clear();
}

namespace {
template <class F>
void RunOverLive(std::vector<Component*>& live, int& iterating, bool startedOnly, F&& call) {
    // A counter instead of a flag, because walks can nest, for example a broadcast sent from an
    // Update. The inner one ends with the count at 1, so compaction waits for the outermost walk.
    ++iterating;
    // The size is read anew each round: components enabled during the walk are appended and
    // reached too, though the update passes skip them until they have started.
    for (std::size_t i = 0; i < live.size(); ++i) {
        Component* c = live[i];
        if (c && (!startedOnly || c->started())) call(c);
    }
    --iterating;
}
}  // namespace

void World::RunFixedUpdate() {
    RunOverLive(live_, iterating_, true, [](Component* c) { c->FixedUpdate(); });
    if (iterating_ == 0) CompactLive();
}

void World::RunUpdate() {
    RunOverLive(live_, iterating_, true, [](Component* c) { c->Update(); });
    if (iterating_ == 0) CompactLive();
}

void World::RunLateUpdate() {
    RunOverLive(live_, iterating_, true, [](Component* c) { c->LateUpdate(); });
    if (iterating_ == 0) CompactLive();
}

// Unlike the update passes, this also visits components that are enabled but have not started yet.
void World::ForEachLiveComponent(const std::function<void(Component*)>& fn) {
    RunOverLive(live_, iterating_, false, fn);
    if (iterating_ == 0) CompactLive();
}

std::size_t World::liveComponentCount() const {
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachLiveComponent([&](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastApplicationFocus(bool focused) {
    ForEachLiveComponent([&](Component* c) { c->OnApplicationFocus(focused); });
}
void World::BroadcastApplicationQuit() {
    ForEachLiveComponent([](Component* c) { c->OnApplicationQuit(); });
}

// ---- Destruction ------------------------------------------------------------------------

void World::RequestDestroy(Object* obj) {
    // A second request for the same object changes nothing, so it is queued only once.
    if (obj->destroyRequested_) return;
    if (auto* c = dynamic_cast<Component*>(obj); c && c->IsTransform()) {
        Log::Error("a transform cannot be destroyed on its own: " + c->name());
        return;
    }
    obj->destroyRequested_ = true;
    destroyQueue_.push_back(obj);
    // Kept as weak references below; remember the token now.
}

void World::FlushDestroyed() {
    // Take weak references first: destroying a parent also takes queued children with it.
    std::vector<Ref<Object>> queue;
    queue.reserve(destroyQueue_.size());
    for (Object* o : destroyQueue_)
        queue.emplace_back(o);
    // Emptied before destroying anything: requests made by the callbacks below collect here and
    // wait for the next flush.
    destroyQueue_.clear();
    for (auto& r : queue) {
        Object* o = r.get();
        // Gone already, for instance a child whose parent came earlier in the queue.
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(c);
    }
}

void World::DestroyTree(GameObject* go) {
    // OnDisable for everything still live, then OnDestroy for everything that woke.
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        all.push_back(g);
        for (auto& ch : g->children_)
            stack.push_back(ch.get());
    }
    for (GameObject* g : all) {
        // Marks the object so that a destroy request for it from the callbacks below is ignored.
        g->destroyRequested_ = true;
        for (auto& c : g->components_) {
            if (c->IsTransform()) continue;
            StopRoutinesOf(c.get());
            // The whole tree is disabled before the first OnDestroy, so no component gets
            // OnDisable after another in the tree has had OnDestroy in this pass.
            DisableComponent(c.get());
        }
    }
    for (GameObject* g : all)
        for (auto& c : g->components_) {
            // A component that never woke gets no OnDestroy. Clearing awoken_ before the call
            // keeps a nested destruction from calling it again.
            if (c->IsTransform() || !c->awoken_) continue;
            c->awoken_ = false;
            c->OnDestroy();
        }
    for (GameObject* g : all)
        for (auto& c : g->components_) {
            // The callbacks above may have started routines or enabled components again, so the
            // lists are cleared of this tree once more before its memory goes.
            StopRoutinesOf(c.get());
            RemoveLive(c.get());
            if (c->startQueued_) {
                // Replaced by null instead of erased, because RunPendingStarts may be walking the
                // queue by index.
                std::replace(startQueue_.begin(), startQueue_.end(), c.get(),
                             static_cast<Component*>(nullptr));
                c->startQueued_ = false;
            }
        }
}

void World::DestroyNow(GameObject* go) {
    Ref<GameObject> alive(go);
    DestroyTree(go);
    if (!alive) return;  // an OnDestroy took it already
    auto& list = go->SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
    if (it == list.end()) return;
    // Ownership moves out of the list first, so code run by the destructors does not find a dying
    // object among the siblings.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    StopRoutinesOf(c);
    DisableComponent(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    // OnDisable may have enabled the component again, and a Start may still be queued; either
    // would leave a dangling pointer behind.
    RemoveLive(c);
    if (c->startQueued_) {
        std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
        c->startQueued_ = false;
    }
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// ---- Routines ---------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("a routine cannot start on an inactive object" +
                   (owner && owner->gameObject() ? ": " + owner->gameObject()->name() : ""));
        return {};
    }
    auto r = std::make_unique<Running>();
    r->id = nextRoutineId_++;
    r->owner = owner;
    r->ownerRef = owner;
    r->stack.push_back(routine.Release());
    Running& ref = *r;
    routines_.push_back(std::move(r));
    std::uint64_t id = ref.id;
    // The first stretch runs now. Look the record up again afterwards: the routine may have
    // started others, which can move the list.
    StepRoutine(ref);
    // The routine may already have finished in its first stretch. The id is then still returned,
    // and stopping it does nothing.
    return RoutineHandle{id};
}

// Resumes the innermost frame and goes on until one waits for something other than a child, or the
// stack is empty. If P awaits C, the stack grows from [P] to [P, C]; when C ends it is destroyed
// and P continues in the same call, without losing a frame. Returns true once the routine is over.
bool World::StepRoutine(Running& r) {
    r.running = true;
    while (!r.stack.empty()) {
        Routine::Handle h = r.stack.back();
        h.promise().wait = RoutineWait::None;
        h.resume();
        // Checked before done(), as a stop asked for during resume() must keep the awaiting
        // routines from going on.
        if (r.stopRequested) break;
        if (h.done()) {
            h.destroy();
            r.stack.pop_back();
            continue;  // the awaiting routine goes on at once
        }
        auto& p = h.promise();
        if (p.wait == RoutineWait::Child) {
            Routine::Handle child = p.child;
            // Cleared because the stack takes the child over and destroys it from now on.
            p.child = {};
            r.stack.push_back(child);
            continue;
        }
        r.waitFrame = Time::frameCount();
        r.waitInEndOfFrame = inEndOfFrame_;
        break;
    }
    r.running = false;
    if (r.stopRequested || r.stack.empty()) {
        r.DestroyFrames();
        r.finished = true;
    }
    return r.finished;
}

void World::ResumeWhere(const std::function<bool(Running&)>& due) {
    // Only routines that exist now; ones started meanwhile have run their first stretch.
    // The list only grows while this runs (finished ones are dropped at the end).
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference holds even if a started routine makes routines_ grow, as the vector stores
        // pointers to the records.
        Running& r = *routines_[i];
        if (r.finished || r.stack.empty()) continue;
        // The owner died without its routines being stopped, so the frames are freed without
        // resuming them.
        if (!r.ownerRef) {
            r.DestroyFrames();
            r.finished = true;
            continue;
        }
        if (due(r)) StepRoutine(r);
    }
    // Records are removed only here, never while one is being stepped, which is why stopping a
    // routine just marks it finished.
    std::erase_if(routines_, [](auto& r) { return r->finished; });
}

void World::ResumeRoutinesAfterUpdate() {
    std::int64_t frame = Time::frameCount();
    ResumeWhere([frame](Running& r) {
        auto& p = r.top();
        switch (p.wait) {
            case RoutineWait::NextFrame:
                // A wait begun in frame 7 is not due in frame 7's pass, even if it began during
                // the updates just before; it is due from frame 8.
                return r.waitFrame < frame;
            case RoutineWait::Seconds:
                return Time::time() >= p.resumeAt;
            case RoutineWait::RealtimeSeconds:
                return Time::realtimeSinceStartup() >= p.resumeAt;
            case RoutineWait::Until:
                return !p.until || p.until();
            case RoutineWait::None:
                // The routine suspended without setting one of the waits, so it goes on at the
                // next pass.
                return true;
            default:
                // End-of-frame waits belong to the other pass.
                return false;
        }
    });
}

void World::ResumeRoutinesAtEndOfFrame() {
    // Recorded by StepRoutine for routines that suspend during this pass, which include ones
    // started from it.
    inEndOfFrame_ = true;
    std::int64_t frame = Time::frameCount();
    ResumeWhere([frame](Running& r) {
        // A wait begun in frame 7's updates is due at the end of frame 7. One begun within the
        // end-of-frame pass of frame 7 has the flag set and is held until frame 8.
        return r.top().wait == RoutineWait::EndOfFrame &&
               !(r.waitInEndOfFrame && r.waitFrame == frame);
    });
    inEndOfFrame_ = false;
}

void World::StopRoutine(std::uint64_t id) {
    for (auto& r : routines_) {
        if (r->id != id || r->finished) continue;
        if (r->running) {
            // A coroutine may be destroyed only while suspended, so one that stops itself is just
            // flagged; StepRoutine frees its frames when control comes back.
            r->stopRequested = true;
        } else {
            r->DestroyFrames();
            r->finished = true;
        }
    }
}

// The owner is only compared by address here, with the same split between flagging a running
// routine and freeing a waiting one.
void World::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_) {
        if (r->owner != owner || r->finished) continue;
        if (r->running) {
            r->stopRequested = true;
        } else {
            r->DestroyFrames();
            r->finished = true;
        }
    }
}

std::size_t World::runningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->finished; }));
}

}  // namespace platform
