// Object templates. A prefab file ("Prefabs/UI/UI_Gather.json") describes one object tree:
//
//   {"name": "UI_Gather", "active": true, "layer": 5,
//    "rect": {...} or "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [...]},
//    "components": [{"type": "Image", "sprite": "...", "color": "#FFFFFFFF"}, ...],
//    "children": [ ...nodes... ]}
//
// A node may also be {"prefab": "Prefabs/Other", ...}: that template is built in its place, and
// the node's name, active flag, transform, extra components and children are applied on top.
// A scene file holds {"name": "Game", "objects": [ ...nodes... ]}.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "resources/Asset.h"

namespace platform {

class GameObject;
class Scene;
class InstantiateContext;

class Prefab : public Asset {
  public:
    Prefab(std::string path, std::shared_ptr<const nlohmann::json> root)
        : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& root() const { return *root_; }
    std::shared_ptr<const nlohmann::json> rootPtr() const { return root_; }

    static void RegisterLoader();

  private:
    std::string path_;
    std::shared_ptr<const nlohmann::json> root_;
};

// Builds a new object tree from the template, under `parent` (keeping the template's local
// placement), and brings it to life. Gives nothing, with the reason logged, when the template
// is unusable.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
GameObject* Instantiate(std::string_view prefabPath, GameObject* parent = nullptr);
// A copy of a live object that was built from a template: the same template, with the
// original's name, active flag and placement.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

// Builds every object of a scene file into `scene`.
bool InstantiateScene(const nlohmann::json& sceneFile, const std::string& source, Scene* scene);

// Hooks the scene manager up to scene files under resources/.
void InstallResourceSceneLoading();

}  // namespace platform
