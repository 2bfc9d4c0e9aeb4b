// The sprite atlas cache: each atlas path is loaded once and kept; sprites are handed out by
// name as shared references.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"

namespace platform {
// Declarations are enough here, as the header uses these types only through pointers and shared
// pointers.
class Asset;
class Sprite;
class GameObject;
}  // namespace platform

// Reached through getInstance() once the component is awake. The sprites it hands out are shared,
// so they outlive the removal of their atlas from the cache.
class AtlasTextureManage : public platform::Component {
  public:
    using Assets = std::vector<std::shared_ptr<platform::Asset>>;

    // The object of the instance that woke last; not owned, and reset when that object's component
    // is destroyed.
    static inline platform::GameObject* m_pMainObject = nullptr;
    // Filled by getInstance() on demand; not owned.
    static inline AtlasTextureManage* m_pContainer = nullptr;

    static AtlasTextureManage* getInstance();

    void LoadAtlasSprite(const std::string& path);
    std::shared_ptr<platform::Sprite> LoadAtlasSprite(const std::string& path,
                                                      const std::string& name);
    // Searches only what is stored: it neither loads nor logs, and returns null on a miss.
    std::shared_ptr<platform::Sprite> FindSpriteFormBuffer(const std::string& path,
                                                           const std::string& name) const;
    // Works on any asset array, stored or not; a miss returns null with a warning.
    static std::shared_ptr<platform::Sprite> SpriteFormAtlas(const Assets& objects,
                                                             const std::string& name);
    // Drops the cache's own references; an unknown path changes nothing.
    void DeleteAtlas(const std::string& path);
    bool HasAtlas(const std::string& path) const { return m_pAtlasDic.count(path) > 0; }

    void Awake() override;
    void OnDestroy() override;

  private:
    static std::shared_ptr<platform::Sprite> FindIn(const Assets& objects, const std::string& name);
    std::map<std::string, Assets> m_pAtlasDic;
};
