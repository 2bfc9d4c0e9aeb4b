/*
 * Loads scenes by build index with jobs that a factory makes from the scene's path, either stepped
 * to the end within one call or by one step per Tick. Both ways start in LoadSceneAsync, which
 * queues the operation, and end in Activate, which swaps the World's active scene. Paths and
 * factory must be set beforehand, or the request comes back already done and failed.
 */
#include "core/SceneManager.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/World.h"

namespace platform {

namespace {
struct State {
    std::vector<std::string> paths;
    SceneManager::JobFactory factory;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SceneManager::SetBuildScenes(std::vector<std::string> paths) {
    S().paths = std::move(paths);
}
void SceneManager::SetJobFactory(JobFactory factory) {
    S().factory = std::move(factory);
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    State& s = S();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.paths.size()) || !s.factory) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->job_ = s.factory(s.paths[buildIndex]);
    if (!op->job_) {
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    s.pending.push_back(op);
    return op;
}

bool SceneManager::LoadScene(int buildIndex) {
    auto op = LoadSceneAsync(buildIndex);
    if (op->failed_) return false;
    while (op->job_->Step() < 1.0f) {
    }
    // Off the queue before activation, because Activate drops the job and a later Tick would step
    // it.
    std::erase(S().pending, op);
    return Activate(*op);
}

bool SceneManager::Activate(AsyncOperation& op) {
    World& world = World::Get();
    Scene* old = world.activeScene();
    // The old scene goes first, as a single-scene load replaces it.
    if (old) world.UnloadScene(old);
    Scene* fresh = world.CreateScene(op.job_->sceneName(), op.buildIndex_);
    world.SetActiveScene(fresh);
    bool ok = op.job_->Instantiate(fresh);
    op.progress_ = 1.0f;
    op.done_ = true;
    op.failed_ = !ok;
    if (ok)
        Log::Info("scene " + fresh->name() + " (build index " + std::to_string(op.buildIndex_) +
                  ") started");
    op.job_.reset();
    return ok;
}

void SceneManager::Tick() {
    State& s = S();
    if (s.pending.empty()) return;
    // One load at a time, in the order they were asked for.
    auto op = s.pending.front();
    if (op->progress_ < 0.9f) {
        float done = op->job_->Step();
        // Loading fills the first 0.9 of the progress: a job half done shows 0.5 * 0.9 = 0.45. The
        // last tenth comes with activation.
        op->progress_ = std::min(done, 1.0f) * 0.9f;
        if (done < 1.0f) return;
        op->progress_ = 0.9f;
    }
    if (!op->allowSceneActivation) return;
    // Leaves the queue first, as objects coming to life may ask for another load; the local op
    // keeps the operation alive.
    s.pending.erase(s.pending.begin());
    Activate(*op);
}

void SceneManager::Reset() {
    S().pending.clear();
}

}  // namespace platform
