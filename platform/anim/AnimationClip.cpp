/*
 * Loads clips from JSON and plays their content onto a tree of objects. The loader checks each
 * curve's property against KnownProperty, so Sample can pass every loaded binding to Apply, which
 * picks the setter from the property's text. FireEvents works separately on time ranges supplied
 * by the player and relies on the loader having sorted the events. The clip holds no playback
 * state, so several players can share one.
 */
#include "anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "render/SpriteRenderer.h"
#include "resources/FieldReader.h"
#include "resources/Resources.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace platform {

namespace {

// Writes to a UI graphic and to a sprite renderer if the object has both; any letter other than r,
// g or b means alpha.
void SetColorChannel(GameObject* go, char channel, float v) {
    auto apply = [&](Color& c) {
        switch (channel) {
            case 'r':
                c.r = v;
                break;
            case 'g':
                c.g = v;
                break;
            case 'b':
                c.b = v;
                break;
            default:
                c.a = v;
                break;
        }
    };
    if (auto* g = go->GetComponent<Graphic>()) apply(g->color);
    if (auto* s = go->GetComponent<SpriteRenderer>()) apply(s->color);
}

void Apply(GameObject* go, const std::string& p, float v) {
    Transform* t = go->transform();
    // Replaces one axis and keeps the current value of the others, so separate x and y curves can
    // drive the same vector.
    auto vec = [&](Vec3 cur, char axis) {
        if (axis == 'x') cur.x = v;
        if (axis == 'y') cur.y = v;
        if (axis == 'z') cur.z = v;
        return cur;
    };
    // The last letter selects the axis or colour channel: "position.x" gives 'x', "color.g" gives
    // 'g'.
    char axis = p.empty() ? 0 : p.back();
    if (p.rfind("position.", 0) == 0) {
        t->set_localPosition(vec(t->localPosition(), axis));
    } else if (p.rfind("scale.", 0) == 0) {
        t->set_localScale(vec(t->localScale(), axis));
    } else if (p == "rotation.z") {
        Vec3 e = t->localEulerAngles();
        t->set_localEulerAngles({e.x, e.y, v});
    } else if (p.rfind("anchoredPosition.", 0) == 0) {
        // On an object with a plain Transform, anchoredPosition and sizeDelta curves have no
        // effect.
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            Vec2 a = rt->anchoredPosition();
            rt->set_anchoredPosition(axis == 'x' ? Vec2{v, a.y} : Vec2{a.x, v});
        }
    } else if (p.rfind("sizeDelta.", 0) == 0) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            Vec2 s = rt->sizeDelta();
            rt->set_sizeDelta(axis == 'x' ? Vec2{v, s.y} : Vec2{s.x, v});
        }
    } else if (p == "alpha") {
        SetColorChannel(go, 'a', v);
    } else if (p.rfind("color.", 0) == 0) {
        SetColorChannel(go, axis, v);
    } else if (p == "fillAmount") {
        if (auto* img = go->GetComponent<Image>()) img->fillAmount = v;
    } else if (p == "active") {
        go->SetActive(v > 0.5f);
    }
}

// Has to match the branches of Apply: a property handled there but absent here is rejected at load
// time, and one listed only here would do nothing.
bool KnownProperty(const std::string& p) {
    static const char* known[] = {"position.x",
                                  "position.y",
                                  "position.z",
                                  "scale.x",
                                  "scale.y",
                                  "scale.z",
                                  "rotation.z",
                                  "anchoredPosition.x",
                                  "anchoredPosition.y",
                                  "sizeDelta.x",
                                  "sizeDelta.y",
                                  "alpha",
                                  "color.r",
                                  "color.g",
                                  "color.b",
                                  "color.a",
                                  "fillAmount",
                                  "active"};
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return p == k; });
}

}  // namespace

void AnimationClip::Sample(GameObject* root, float time) const {
    if (!root) return;
    for (const Binding& b : bindings) {
        // Looked up by path on each sample, so children may be added, renamed or removed during
        // play; a missing one is skipped.
        GameObject* target = b.path.empty() ? root : root->Find(b.path);
        if (!target) continue;
        float v;
        if (b.step) {
            // The value of the last key at or before the time.
            v = b.curve.keys().empty() ? 0 : b.curve.keys().front().value;
            for (const Keyframe& k : b.curve.keys())
                if (k.time <= time) v = k.value;
        } else {
            v = b.curve.Evaluate(time);
        }
        Apply(target, b.property, v);
    }
}

void AnimationClip::FireEvents(GameObject* root, float lo, float hi, bool inclusiveStart) const {
    if (!root) return;
    // A handler may destroy the object, so it is watched and checked before each call and after
    // each event.
    Ref<GameObject> alive(root);
    for (const Event& e : events) {
        // The open lower bound lets ranges join without repeats: an event at 0.4 belongs to (0.2,
        // 0.4] and not to (0.4, 0.6].
        bool inside = (inclusiveStart ? e.time >= lo : e.time > lo) && e.time <= hi;
        if (!inside) continue;
        // Every component of the object may answer the function by name.
        std::vector<Ref<Component>> comps;
        for (auto& c : root->components())
            comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c && alive) c->OnAnimationEvent(e.function);
        if (!alive) return;
    }
}

void AnimationClip::RegisterLoader() {
    // Returns null when the JSON cannot be loaded or a required entry is missing or of the wrong
    // type. An unknown property or malformed keys cost only that curve, which is logged and left
    // out.
    Resources::RegisterLoader<AnimationClip>([](std::string_view path) -> std::shared_ptr<Asset> {
        auto j = Resources::LoadJson(path);
        if (!j) return nullptr;
        const std::string where = "animation clip " + std::string(path);
        auto clip = std::make_shared<AnimationClip>();
        try {
            // Players find clips by this name, so a file without one must be asked for by its
            // path.
            clip->set_name(j->value("name", std::string(path)));
            clip->length = j->value("length", 1.0f);
            clip->loop = j->value("loop", false);
            if (j->contains("curves"))
                for (auto& c : j->at("curves")) {
                    Binding b;
                    b.path = c.value("path", std::string());
                    // at() throws when the entry is missing, which rejects the whole clip, while
                    // value() falls back to a default.
                    b.property = c.at("property").get<std::string>();
                    if (!KnownProperty(b.property)) {
                        Log::Error(where + ": unknown property \"" + b.property + "\"");
                        continue;
                    }
                    if (!FieldConvert<AnimationCurve>::From(c.at("keys"), b.curve)) {
                        Log::Error(where + ": the keys of " + b.property + " are malformed");
                        continue;
                    }
                    // A blended change from 0 to 1 would cross the 0.5 threshold between the keys
                    // and switch the object too early.
                    b.step = b.property == "active";
                    clip->bindings.push_back(std::move(b));
                }
            if (j->contains("events"))
                for (auto& e : j->at("events"))
                    clip->events.push_back(
                        {e.at("time").get<float>(), e.at("function").get<std::string>()});
            // FireEvents walks the list as it stands, so time order comes from here. Events with
            // equal times have no guaranteed order among themselves.
            std::sort(clip->events.begin(), clip->events.end(),
                      [](const Event& a, const Event& b) { return a.time < b.time; });
        } catch (const nlohmann::json::exception& e) {
            Log::Error(where + " is malformed: " + e.what());
            return nullptr;
        }
        return clip;
    });
}

}  // namespace platform
