/*
 * Places root canvases on the screen, draws their object trees and finds the object under a screen
 * point. Enabled root canvases are kept in one shared list. UpdatePlacement() sets size, position
 * and scale from the current screen, and both Draw() and Raycast() run it first. DrawWalk goes
 * from parents to children, so later objects cover earlier ones; RayNode goes the opposite way, so
 * the first hit is the one on top. DrawOrder() reuses the drawing walk to list graphics without
 * drawing.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/RenderContext.h"
#include "render/Screen.h"
#include "render/SortingLayers.h"
#include "resources/FieldReader.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/PointerEvents.h"
#include "ui/RectTransform.h"

namespace platform {

namespace {
std::vector<Canvas*>& Canvases() {
    // A static inside the function is built on first use, so no other static initialiser can meet
    // the list before it exists.
    static std::vector<Canvas*> c;
    return c;
}
}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return Canvases();
}

// Example: reference 800x600 on a 1600x600 screen gives sx 2 and sy 1. Expand returns 1, so the
// whole reference area fits; Shrink returns 2; MatchWidthOrHeight at 0.5 blends the logs 1 and 0
// to 0.5 and returns about 1.41.
float CanvasScaler::ScaleFactorFor(int w, int h) const {
    float sx = static_cast<float>(w) / referenceResolution.x;
    float sy = static_cast<float>(h) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blend in log space, as a scaler that matches width or height does.
            float lx = std::log2(sx), ly = std::log2(sy);
            return std::pow(2.0f, lx + (ly - lx) * matchWidthOrHeight);
        }
    }
    return 1;
}

void CanvasScaler::Deserialize(FieldReader& f) {
    f.Read("referenceResolution", referenceResolution);
    f.ReadEnum("screenMatchMode", screenMatchMode,
               {{"Expand", ScreenMatchMode::Expand},
                {"Shrink", ScreenMatchMode::Shrink},
                {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight}});
    f.Read("matchWidthOrHeight", matchWidthOrHeight);
}

void Canvas::set_sortingLayerName(std::string name) {
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

float Canvas::sortingDepth() const {
    return transform()->position().z;
}

const Camera* Canvas::CameraFor() const {
    return worldCamera ? worldCamera : Camera::main();
}

Vec2 Canvas::size() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->rect().size() : Vec2{};
}

// Setters are called only where a value differs, so an unchanged screen leaves the transform
// alone. Example for an overlay: 1600x1200 at scale factor 2 gives a size of 800x600, centred at
// (800, 600).
void Canvas::UpdatePlacement() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || rt->parent()) return;  // nested canvases follow their parent
    int w = Screen::width(), h = Screen::height();
    auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFactorFor(w, h) : 1.0f;
    // A screen of zero width or height can make the factor 0, and the next line divides by it.
    if (scaleFactor_ <= 0) scaleFactor_ = 1;
    Vec2 size{static_cast<float>(w) / scaleFactor_, static_cast<float>(h) / scaleFactor_};
    if (!(rt->anchorMin() == Vec2{0.5f, 0.5f})) rt->set_anchorMin({0.5f, 0.5f});
    if (!(rt->anchorMax() == Vec2{0.5f, 0.5f})) rt->set_anchorMax({0.5f, 0.5f});
    if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->set_pivot({0.5f, 0.5f});
    if (!(rt->sizeDelta() == size)) rt->set_sizeDelta(size);
    Vec3 pos{static_cast<float>(w) / 2, static_cast<float>(h) / 2, 0};
    float scale = scaleFactor_;
    const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? CameraFor() : nullptr;
    if (cam) {
        Vec3 cp = cam->transform()->position();
        pos = {cp.x, cp.y, cp.z + planeDistance};
        // Canvas units become world units: factor 2 at 100 pixels per unit gives a scale of 0.02.
        scale = scaleFactor_ / cam->pixelsPerUnit();
    }
    if (!(rt->localPosition() == pos)) rt->set_localPosition(pos);
    Vec3 s{scale, scale, 1};
    if (!(rt->localScale() == s)) rt->set_localScale(s);
}

Affine2D Canvas::WorldToPixels() const {
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (const Camera* cam = CameraFor()) return cam->WorldToPixels();
    return Affine2D{};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    return WorldToPixels().Inverse().Apply(screen);
}

namespace {

// Runs in one of two ways: with ctx set it draws, with order set it only collects the enabled
// graphics. Callers set exactly one of them.
struct DrawWalk {
    RenderContext* ctx = nullptr;
    Affine2D base;
    std::vector<Graphic*>* order = nullptr;

    void Node(GameObject* go, float alpha) {
        if (!go->activeInHierarchy()) return;
        if (auto* cg = CanvasGroup::On(go); cg && cg->enabled()) alpha *= cg->alpha;
        // A faded-out branch is skipped when drawing but still listed in order, so the list does
        // not depend on alpha.
        if (alpha <= 0.001f && !order) return;
        const Affine2D* m = nullptr;
        Affine2D toPixels;
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            if (order) {
                order->push_back(g);
                continue;
            }
            if (!m) {
                toPixels = base * go->transform()->localToWorldMatrix();
                m = &toPixels;
            }
            g->DrawGraphic(*ctx, *m, alpha);
        }
        bool clip = false;
        if (ctx) {
            // The clip starts after the object's own graphics were drawn, so it holds for the
            // children only.
            if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
                if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                    Affine2D full = base * rt->localToWorldMatrix();
                    Rect r = rt->rect();
                    Vec2 a = full.Apply({r.xMin(), r.yMin()}), b = full.Apply({r.xMax(), r.yMax()});
                    // A negative scale can swap the two corners, so the smaller coordinates and
                    // absolute sizes are taken.
                    ctx->PushClip(Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                       std::fabs(b.y - a.y)));
                    clip = true;
                }
            }
        }
        for (std::size_t i = 0; i < go->childCount(); ++i)
            Node(go->child(i), alpha);
        if (clip) ctx->PopClip();
    }
};

// Every raycast filter on the object and above it, up to the canvas, must let the point in.
bool FiltersAllow(GameObject* go, Vec2 screen, const Camera* camera) {
    for (GameObject* up = go; up; up = up->parent()) {
        for (auto& c : up->components())
            if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get());
                f && c->enabled() && !f->IsRaycastLocationValid(screen, camera))
                return false;
        // Filters on the canvas object itself have been asked by now; a nested canvas ends the
        // climb too.
        if (up->GetComponent<Canvas>()) break;
    }
    return true;
}

GameObject* RayNode(GameObject* go, Vec2 world, Vec2 screen, const Camera* camera) {
    if (!go->activeInHierarchy()) return nullptr;
    if (auto* cg = CanvasGroup::On(go); cg && cg->enabled() && !cg->blocksRaycasts) return nullptr;
    if (go->GetComponent<RectMask2D>()) {
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        if (rt && !rt->ContainsWorldPoint(world)) return nullptr;
    }
    // Children come before the object's own graphics and the last child first, the reverse of
    // drawing. The loop test compares before it decrements, so the unsigned index cannot wrap
    // inside the loop.
    for (std::size_t i = go->childCount(); i-- > 0;)
        if (GameObject* hit = RayNode(go->child(i), world, screen, camera)) return hit;
    auto comps = go->GetComponents<Graphic>();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
        Graphic* g = *it;
        if (!g->enabled() || !g->raycastTarget) continue;
        Vec3 local = go->transform()->InverseTransformPoint({world.x, world.y, 0});
        // A refused point does not end the search: lower graphics, and then objects drawn earlier,
        // still get their turn.
        if (g->HitLocal({local.x, local.y}) && FiltersAllow(go, screen, camera)) return go;
    }
    return nullptr;
}

}  // namespace

void Canvas::Draw(RenderContext& ctx, const Camera* /*camera*/) {
    UpdatePlacement();
    DrawWalk walk;
    walk.ctx = &ctx;
    walk.base = WorldToPixels();
    walk.Node(gameObject(), 1.0f);
}

std::vector<Graphic*> Canvas::DrawOrder() const {
    std::vector<Graphic*> out;
    DrawWalk walk;
    walk.order = &out;
    walk.Node(gameObject(), 1.0f);
    return out;
}

GameObject* Canvas::Raycast(Vec2 screen, Vec2* worldHit) const {
    // The conversion to world coordinates relies on a placement that fits the current screen,
    // hence the cast in a const method. worldHit is filled even when nothing is hit.
    const_cast<Canvas*>(this)->UpdatePlacement();
    Vec2 world = ScreenToWorld(screen);
    if (worldHit) *worldHit = world;
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera
                               ? (worldCamera ? worldCamera : Camera::main())
                               : nullptr;
    return RayNode(gameObject(), world, screen, camera);
}

void Canvas::Deserialize(FieldReader& f) {
    f.ReadEnum("renderMode", renderMode,
               {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    std::string layer;
    if (f.Read("sortingLayer", layer)) set_sortingLayerName(layer);
    f.Read("sortingOrder", sortingOrder_);
    f.Read("planeDistance", planeDistance);
}

void Canvas::Awake() {}

void Canvas::OnEnable() {
    // Only root canvases draw; nested ones are part of the canvas above them.
    if (gameObject()->parent() && gameObject()->parent()->GetComponentInParent<Canvas>()) return;
    Register(this);
    Canvases().push_back(this);
    UpdatePlacement();
}

void Canvas::OnDisable() {
    Unregister(this);
    // Erasing a canvas that is not in the list does nothing, which covers nested canvases and the
    // second call from OnDestroy().
    std::erase(Canvases(), this);
}

void Canvas::OnDestroy() {
    OnDisable();
}

}  // namespace platform
