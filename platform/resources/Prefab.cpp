/*
 * Turns parsed JSON templates and scene files into live object trees. BuildNode makes the object
 * for one node and ApplyNodeFields fills it in, and the two call each other down the tree. Both
 * report problems to an InstantiateContext, which is given the finished roots and resolves
 * references once they are built. The Instantiate functions and InstantiateScene therefore keep
 * one order: build, add roots, resolve, and only then activate in the World. ResourceSceneJob
 * reads a scene's file and templates in steps beforehand, so that the final build finds them in
 * the Resources cache.
 */
#include "resources/Prefab.h"

#include <nlohmann/json.hpp>

#include <set>
#include <utility>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "core/Transform.h"
#include "core/World.h"
#include "resources/ComponentRegistry.h"
#include "resources/FieldReader.h"
#include "resources/Resources.h"

using nlohmann::json;

namespace platform {

namespace {

// Counts templates included inside templates, not levels of children. The outermost node has depth
// 0 and each "prefab" adds one, so 16 inclusions in a row pass and the 17th is refused.
constexpr int kMaxNesting = 16;

GameObject* BuildNode(const json& node, const std::shared_ptr<const json>& file, GameObject* parent,
                      InstantiateContext& ctx, const std::string& where, int depth);

// Runs both on a new object and on one an inner template has just filled. Each setter is called
// only when its Read succeeds, so a field the node leaves out keeps the value it already has.
// Components and children are added to those already there, not swapped for them.
void ApplyNodeFields(GameObject* go, const json& node, const std::shared_ptr<const json>& file,
                     InstantiateContext& ctx, const std::string& where, int depth) {
    FieldReader top(node, ctx, where);
    bool active = true;
    if (top.Read("active", active)) go->SetActive(active);
    int layer = 0;
    if (top.Read("layer", layer)) go->set_layer(layer);
    std::string tag;
    if (top.Read("tag", tag)) go->set_tag(tag);

    // When a node has both keys, "rect" wins and "transform" is ignored.
    const char* placementKey = node.contains("rect") ? "rect" : "transform";
    if (node.contains(placementKey)) {
        const json& placement = node.at(placementKey);
        if (!placement.is_object()) {
            ctx.ReportError(where + ": '" + placementKey + "' must be an object");
        } else {
            FieldReader fr(placement, ctx, where + " " + placementKey);
            go->transform()->Deserialize(fr);
        }
    }

    if (node.contains("components")) {
        const json& comps = node.at("components");
        if (!comps.is_array()) {
            ctx.ReportError(where + ": 'components' must be a list");
        } else {
            // Components are attached in file order. A bad entry is reported with its index and
            // skipped, so the rest of the object is still built.
            for (std::size_t i = 0; i < comps.size(); ++i) {
                const json& cj = comps[i];
                if (!cj.is_object() || !cj.contains("type") || !cj.at("type").is_string()) {
                    ctx.ReportError(where + ": component " + std::to_string(i) +
                                    " needs a \"type\" name");
                    continue;
                }
                std::string type = cj.at("type").get<std::string>();
                auto comp = ComponentRegistry::Create(type);
                if (!comp) {
                    ctx.ReportError(where + ": unknown component type \"" + type + "\"");
                    continue;
                }
                // Ownership moves into the object here, so the steps below work through the
                // pointer it hands back. The enabled flag is set before the component reads its
                // own fields.
                Component* c = go->AttachComponent(std::move(comp));
                bool enabled = true;
                FieldReader fr(cj, ctx, where + " " + type);
                if (fr.Read("enabled", enabled)) c->set_enabled(enabled);
                c->Deserialize(fr);
            }
        }
    }

    if (node.contains("children")) {
        const json& kids = node.at("children");
        if (!kids.is_array()) {
            ctx.ReportError(where + ": 'children' must be a list");
        } else {
            // The result is ignored on purpose: a child that cannot be built has been reported,
            // and its siblings go on.
            for (const json& k : kids) {
                // The name only serves the path in error messages. The is_object test must come
                // first because value() throws on anything else; such an entry goes on as "?" for
                // BuildNode to report.
                std::string name = k.is_object() ? k.value("name", std::string("?")) : "?";
                // The depth is passed on unchanged, so an ordinary tree may have more levels than
                // kMaxNesting.
                BuildNode(k, file, go, ctx, where + "/" + name, depth);
            }
        }
    }
}

// Returns null when the node itself is unusable. A failure further down only leaves that part out
// of the tree.
GameObject* BuildNode(const json& node, const std::shared_ptr<const json>& file, GameObject* parent,
                      InstantiateContext& ctx, const std::string& where, int depth) {
    if (!node.is_object()) {
        ctx.ReportError(where + ": an object entry must be a JSON object");
        return nullptr;
    }
    // Ends the recursion of a template that includes itself. If its root lists the same template
    // as a child, objects are built at depths 0 to 16 and the inclusion at depth 17 is refused,
    // which leaves a chain of 17 objects.
    if (depth > kMaxNesting) {
        ctx.ReportError(where + ": templates nest too deeply (a template includes itself?)");
        return nullptr;
    }
    GameObject* go = nullptr;
    if (node.contains("prefab")) {
        if (!node.at("prefab").is_string()) {
            ctx.ReportError(where + ": 'prefab' must be a resource path");
            return nullptr;
        }
        std::string path = node.at("prefab").get<std::string>();
        auto prefab = Resources::Load<Prefab>(path);
        if (!prefab) {
            ctx.ReportError(where + ": template \"" + path + "\" cannot be loaded");
            return nullptr;
        }
        // The inner template resolves its own references against its own root.
        InstantiateContext inner(path);
        // The inner root is built straight under the outer parent, so no extra object stands for
        // the including node. Messages restart from the template's own name, since they go to the
        // inner context.
        go = BuildNode(prefab->root(), prefab->rootPtr(), parent, inner,
                       prefab->root().value("name", std::string("?")), depth + 1);
        if (!go) return nullptr;
        inner.AddRoot(go);
        // This comes before the outer node's fields are applied, so components and children added
        // on top take part in the outer context and not in this one.
        inner.ResolveAll();
        if (node.contains("name") && node.at("name").is_string())
            go->set_name(node.at("name").get<std::string>());
        // Runs even without a new name, so the transform's name matches the object's in either
        // case.
        if (go->transform()) go->transform()->set_name(go->name());
    } else {
        std::string name = "GameObject";
        if (node.contains("name")) {
            if (node.at("name").is_string())
                name = node.at("name").get<std::string>();
            else
                ctx.ReportError(where + ": 'name' must be text");
        }
        // Whether the object is created as a "rect" one is settled here. A node that includes a
        // template never reaches this line, so there the template's own node has decided.
        go = GameObject::CreateUnborn(name, parent, node.contains("rect"));
        // This shared_ptr shares ownership of the whole file but points at this one node, so the
        // node stays valid as long as the object keeps it. The root of an included template
        // remembers the inner template's node, not the node that included it.
        go->set_templateSource(std::shared_ptr<const void>(file, &node));
    }
    ApplyNodeFields(go, node, file, ctx, where, depth);
    return go;
}

// Step returns progress from 0 to 1: the first call reads the scene file and starts the assets it
// names, each later call reads one template. No object is made until Instantiate.
class ResourceSceneJob : public SceneLoadJob {
  public:
    explicit ResourceSceneJob(std::string path) : path_(std::move(path)) {}

    float Step() override {
        if (!file_) {
            file_ = Resources::LoadJson(path_);
            if (!file_) {
                // Reports full progress so that the load does not wait for more; the failure then
                // shows as Instantiate returning false.
                failed_ = true;
                return 1.0f;
            }
            if (file_->is_object() && file_->contains("name") && file_->at("name").is_string())
                name_ = file_->at("name").get<std::string>();
            CollectTemplates(*file_);
            // The assets the scene names are loaded at once: loading one only reads what it
            // is (a picture's size), and in a window its pixels are then decoded on other
            // threads while the load goes on.
            for (const auto& [load, value] : ahead_)
                (*load)(value);
            return templates_.empty() ? 1.0f : 0.1f;
        }
        // Templates are read ahead one per step, so the load spreads over frames.
        if (next_ < templates_.size()) Resources::Load<Prefab>(templates_[next_++]);
        // Guards the division below when Step is called again for a scene without templates. With
        // four templates the steps return 0.1, 0.325, 0.55, 0.775 and 1.
        if (templates_.empty()) return 1.0f;
        return 0.1f + 0.9f * static_cast<float>(next_) / static_cast<float>(templates_.size());
    }

    bool Instantiate(Scene* scene) override {
        if (failed_ || !file_) return false;
        return InstantiateScene(*file_, path_, scene);
    }

    const std::string& sceneName() const override { return name_; }

  private:
    // Searches every level of the file, but only this file: templates named inside other templates
    // are read when BuildNode reaches them. A template used twice is listed twice, and its second
    // step is just a cache hit.
    void CollectTemplates(const json& j) {
        if (j.is_object()) {
            if (j.contains("prefab") && j.at("prefab").is_string())
                templates_.push_back(j.at("prefab").get<std::string>());
            for (auto& [k, v] : j.items()) {
                if (v.is_string())
                    if (const Resources::LoadAhead* load = Resources::LoadAheadFor(k)) {
                        const std::string value = v.get<std::string>();
                        // One value per resource: the rest of its parts come with it.
                        const std::string resource = value.substr(0, value.find(':'));
                        // With "a:b" and then "a:c" only the first is kept, passed on as the full
                        // "a:b". A value without a colon counts whole, because find gives npos.
                        // The set is shared by all fields, so a resource already seen under one
                        // field is not listed again under another.
                        if (aheadSeen_.insert(resource).second) ahead_.emplace_back(load, value);
                    }
                CollectTemplates(v);
            }
        } else if (j.is_array()) {
            for (auto& v : j)
                CollectTemplates(v);
        }
    }

    std::string path_;
    std::string name_ = "Scene";
    std::shared_ptr<const json> file_;
    std::vector<std::string> templates_;
    std::size_t next_ = 0;
    // The pointers lead into the Resources registry, a std::map whose entries do not move when
    // others are added.
    std::vector<std::pair<const Resources::LoadAhead*, std::string>> ahead_;
    std::set<std::string> aheadSeen_;
    bool failed_ = false;
};

}  // namespace

// The prefab shares the parsed document with the JSON cache instead of copying it. Nested
// templates are not looked at here, so a bad inclusion shows up only when the template is built.
void Prefab::RegisterLoader() {
    Resources::RegisterLoader<Prefab>([](std::string_view path) -> std::shared_ptr<Asset> {
        auto j = Resources::LoadJson(path);
        if (!j) return nullptr;
        if (!j->is_object()) {
            Log::Error("template " + std::string(path) + ".json must hold one JSON object");
            return nullptr;
        }
        auto p = std::make_shared<Prefab>(std::string(path), j);
        p->set_name(j->value("name", std::string(path)));
        return p;
    });
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    InstantiateContext ctx(prefab.path());
    GameObject* root = BuildNode(prefab.root(), prefab.rootPtr(), parent, ctx,
                                 prefab.root().value("name", std::string("?")), 0);
    if (!root) return nullptr;
    ctx.AddRoot(root);
    ctx.ResolveAll();
    World::Get().Activate(root);
    return root;
}

GameObject* Instantiate(std::string_view prefabPath, GameObject* parent) {
    auto prefab = Resources::Load<Prefab>(prefabPath);
    if (!prefab) {
        Log::Error("cannot instantiate \"" + std::string(prefabPath) + "\": no such template");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

// Rebuilds from the template node the original remembers, so component values changed since then
// are not carried over. If the original came from an included template, additions made by the
// including node are missing too.
GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    auto source = std::static_pointer_cast<const json>(original->templateSource());
    if (!source) {
        Log::Error("cannot copy " + original->name() + ": it was not built from a template");
        return nullptr;
    }
    InstantiateContext ctx("copy of " + original->Path());
    // The pointer serves as both node and owner, so nodes remembered by the copy's descendants
    // keep the same file alive.
    GameObject* root = BuildNode(*source, source, parent, ctx, original->name(), 0);
    if (!root) return nullptr;
    // The original's present state must go on after the build, which sets the template's values,
    // and before activation, so the copy comes to life already in place.
    root->set_name(original->name());
    root->transform()->CopyPlacementFrom(*original->transform());
    root->SetActive(original->activeSelf());
    ctx.AddRoot(root);
    ctx.ResolveAll();
    World::Get().Activate(root);
    return root;
}

// Gives false only when the file has no "objects" list. Entries that fail are reported and left
// out, and the result is still true.
bool InstantiateScene(const json& sceneFile, const std::string& source, Scene* /*scene*/) {
    InstantiateContext ctx(source);
    if (!sceneFile.is_object() || !sceneFile.contains("objects") ||
        !sceneFile.at("objects").is_array()) {
        ctx.ReportError("a scene file needs an \"objects\" list");
        return false;
    }
    // The scene's file stays alive as long as its objects refer to their nodes.
    auto file = std::make_shared<const json>(sceneFile);
    std::vector<GameObject*> roots;
    for (const json& node : file->at("objects")) {
        std::string name = node.is_object() ? node.value("name", std::string("?")) : "?";
        if (GameObject* go = BuildNode(node, file, nullptr, ctx, name, 0)) {
            roots.push_back(go);
            ctx.AddRoot(go);
        }
    }
    // Done once after the last root, so references are resolved with every object of the scene
    // already built.
    ctx.ResolveAll();
    // Activating one root may destroy a later one, so the roots are held as Ref and each is tested
    // just before its turn.
    std::vector<Ref<GameObject>> alive;
    for (GameObject* r : roots)
        alive.emplace_back(r);
    for (auto& r : alive)
        if (r) World::Get().Activate(r.get());
    return true;
}

void InstallResourceSceneLoading() {
    Prefab::RegisterLoader();
    SceneManager::SetJobFactory([](const std::string& path) -> std::unique_ptr<SceneLoadJob> {
        return std::make_unique<ResourceSceneJob>(path);
    });
}

}  // namespace platform
