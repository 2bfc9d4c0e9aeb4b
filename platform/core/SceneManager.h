// Scenes by build index. A load in the background advances a little every frame, reports its
// progress, stops at 0.9 while its activation is held back, and on activation replaces the
// current scene (objects kept with DontDestroyOnLoad survive).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

// The work of loading one scene file, split into steps so it can run across frames.
class SceneLoadJob {
  public:
    virtual ~SceneLoadJob() = default;
    // Does one step; returns the fraction of the work done so far (1 when all is loaded).
    virtual float Step() = 0;
    // Creates the scene's objects into `scene` and brings them to life.
    virtual bool Instantiate(Scene* scene) = 0;
    virtual const std::string& sceneName() const = 0;
};

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }

  private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int buildIndex_ = -1;
    std::unique_ptr<SceneLoadJob> job_;
};

class SceneManager {
  public:
    using JobFactory = std::function<std::unique_ptr<SceneLoadJob>(const std::string& path)>;

    // The scene resources in build order ("Scenes/Loading", "Scenes/Game").
    static void SetBuildScenes(std::vector<std::string> paths);
    static void SetJobFactory(JobFactory factory);

    // Replaces the current scene at once.
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene* GetActiveScene();

    // Advances the background load; called once per frame by the frame loop.
    static void Tick();
    static void Reset();

  private:
    static bool Activate(AsyncOperation& op);
};

}  // namespace platform
