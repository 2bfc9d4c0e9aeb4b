// A scene: the root objects loaded together from one scene file, by name and build index.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }

  private:
    friend class GameObject;
    friend class World;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
