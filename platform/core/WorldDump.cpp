/*
 * Flattens the loaded scenes into one JSON array: DumpWorld visits each scene's roots and Node
 * adds one entry per object, parents before their children, with no nesting in the output.
 */
#include "core/WorldDump.h"

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Transform.h"
#include "core/World.h"

namespace platform {

namespace {
using More = std::function<void(GameObject*, nlohmann::json&)>;

void Node(GameObject* go, const More& more, nlohmann::json& out) {
    Transform* t = go->transform();
    Vec3 p = t->position(), s = t->lossyScale();
    nlohmann::json entry = {{"path", go->Path()},          {"active", go->activeInHierarchy()},
                            {"position", {p.x, p.y, p.z}}, {"rotation", t->eulerAngles().z},
                            {"scale", {s.x, s.y}},         {"layer", go->layer()}};
    // Runs before the entry is moved into the array, so the callback can add fields or overwrite
    // those set above.
    if (more) more(go, entry);
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < go->childCount(); ++i)
        Node(go->child(i), more, out);
}
}  // namespace

nlohmann::json DumpWorld(const More& more) {
    nlohmann::json out = nlohmann::json::array();
    for (Scene* s : World::Get().loadedScenes())
        for (GameObject* r : s->GetRootGameObjects())
            Node(r, more, out);
    return out;
}

}  // namespace platform
