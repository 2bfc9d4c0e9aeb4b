/*
 * Keeps the assets loaded from each atlas path and finds sprites in them by name. Awake() records
 * the owning object, from which getInstance() later looks up the shared component. A sprite
 * request tries the stored arrays first, then loads the path and searches the result, logging a
 * warning if the name is not there.
 */
#include "framework/AtlasTextureManage.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "render/Sprite.h"
#include "resources/Resources.h"

using platform::Sprite;

void AtlasTextureManage::Awake() {
    m_pMainObject = gameObject();
    m_pAtlasDic.clear();
}

// Each pointer is cleared only if it still refers to this component or its object, so another
// instance that has taken over stays registered.
void AtlasTextureManage::OnDestroy() {
    if (m_pContainer == this) m_pContainer = nullptr;
    if (m_pMainObject == gameObject()) m_pMainObject = nullptr;
}

// Looks the component up at the first call and remembers it; the result is null until an Awake()
// has recorded the object.
AtlasTextureManage* AtlasTextureManage::getInstance() {
    if (!m_pContainer && m_pMainObject)
        m_pContainer = m_pMainObject->GetComponent<AtlasTextureManage>();
    return m_pContainer;
}

void AtlasTextureManage::LoadAtlasSprite(const std::string& path) {
    // Any stored entry counts, even an empty array, so this overload does not load the path again
    // until DeleteAtlas() removes it.
    if (m_pAtlasDic.count(path)) return;
    m_pAtlasDic[path] = platform::Resources::LoadAll(path);
}

std::shared_ptr<Sprite> AtlasTextureManage::LoadAtlasSprite(const std::string& path,
                                                            const std::string& name) {
    // A miss may mean an unknown path or a name absent from the stored array; both go on to load
    // the path.
    if (auto s = FindSpriteFormBuffer(path, name)) return s;
    Assets all = platform::Resources::LoadAll(path);
    // An atlas already stored keeps its first array.
    if (!m_pAtlasDic.count(path)) m_pAtlasDic[path] = all;
    return SpriteFormAtlas(all, name);
}

std::shared_ptr<Sprite> AtlasTextureManage::FindIn(const Assets& objects, const std::string& name) {
    for (const auto& o : objects)
        if (auto s = std::dynamic_pointer_cast<Sprite>(o); s && s->name() == name) return s;
    return nullptr;
}

std::shared_ptr<Sprite> AtlasTextureManage::FindSpriteFormBuffer(const std::string& path,
                                                                 const std::string& name) const {
    auto it = m_pAtlasDic.find(path);
    if (it == m_pAtlasDic.end()) return nullptr;
    return FindIn(it->second, name);
}

std::shared_ptr<Sprite> AtlasTextureManage::SpriteFormAtlas(const Assets& objects,
                                                            const std::string& name) {
    if (auto s = FindIn(objects, name)) return s;
    platform::Log::Warning("图片名:" + name + ";在图集中找不到");
    return nullptr;
}

void AtlasTextureManage::DeleteAtlas(const std::string& path) {
    m_pAtlasDic.erase(path);
}
