#include "core/WorldDump.h"

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "core/World.h"

namespace platform {

namespace {
void Node(GameObject* go, nlohmann::json& out) {
    Transform* t = go->transform();
    Vec3 p = t->position(), s = t->lossyScale();
    out.push_back({{"path", go->Path()},
                   {"active", go->activeInHierarchy()},
                   {"position", {p.x, p.y, p.z}},
                   {"rotation", t->eulerAngles().z},
                   {"scale", {s.x, s.y}},
                   {"layer", go->layer()}});
    for (std::size_t i = 0; i < go->childCount(); ++i)
        Node(go->child(i), out);
}
}  // namespace

nlohmann::json DumpWorld() {
    nlohmann::json out = nlohmann::json::array();
    for (Scene* s : World::Get().loadedScenes())
        for (GameObject* r : s->GetRootGameObjects())
            Node(r, out);
    return out;
}

}  // namespace platform
