// The live object world: the loaded scenes, the lifecycle queues of every component, the
// deferred destruction list and the running routines. One per process; tests tear it down and
// build it again with Reset().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Routine.h"

namespace platform {

class Component;
class GameObject;
class Object;
class Scene;

class World {
  public:
    static World& Get();
    // Destroys every object of every scene (running their OnDisable/OnDestroy) and starts over.
    static void Reset();

    Scene* activeScene() const { return active_; }
    Scene* persistentScene() const { return persistent_.get(); }
    Scene* CreateScene(std::string name, int buildIndex);
    void SetActiveScene(Scene* scene) { active_ = scene; }
    // Destroys a scene's objects at once and forgets the scene.
    void UnloadScene(Scene* scene);
    std::vector<Scene*> loadedScenes() const;
    // Moves a root object into the scene that survives scene changes.
    void MakePersistent(GameObject* root);

    // Frame phases, driven by the engine's frame loop.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ResumeRoutinesAfterUpdate();
    void ResumeRoutinesAtEndOfFrame();
    void FlushDestroyed();

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    // Calls fn for every live (active, enabled, started) component.
    void ForEachLiveComponent(const std::function<void(Component*)>& fn);
    std::size_t liveComponentCount() const;

    // Object lifecycle, used by GameObject and Component.
    void OnObjectActivated(GameObject* go);
    void OnObjectDeactivated(GameObject* go);
    void OnComponentEnabledChanged(Component* c);
    void OnComponentAdded(Component* c);
    void RequestDestroy(Object* obj);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    // Brings a tree built from a template to life: Awake and OnEnable, parents first.
    void Activate(GameObject* root);

    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(const Component* owner);
    std::size_t runningRoutineCount() const;

    ~World();

  private:
    World();
    struct Running;
    void AddLive(Component* c);
    void RemoveLive(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void CompactLive();
    bool StepRoutine(Running& r);
    void ResumeWhere(const std::function<bool(Running&)>& due);
    void DestroyTree(GameObject* go);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;

    std::vector<Component*> live_;
    bool liveHasHoles_ = false;
    int iterating_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Object*> destroyQueue_;

    std::vector<std::unique_ptr<Running>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    bool inEndOfFrame_ = false;
};

}  // namespace platform
