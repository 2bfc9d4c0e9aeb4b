/*
 * Finds the world object drawn on top at a screen point and hands it to the event system. The
 * installed callback goes through Raycast, which converts the point with the main camera and
 * gathers the colliders containing it, and Topmost then compares their draw orders. No state is
 * kept between calls, so a change of camera or sorting takes effect at the next one.
 */
#include "physics/Physics2DRaycaster.h"

#include "core/GameObject.h"
#include "core/Transform.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Camera.h"
#include "render/Renderable.h"
#include "ui/EventSystem.h"

namespace platform {

namespace {
struct DrawOrder {
    int layer = 0;
    int order = 0;
    float depth = 0;
};

// How the collider's object is drawn: by a renderer on it, or else one below the object of
// its body (a vehicle keeps its sprite on a child beside its collider's child).
DrawOrder OrderOf(const Collider2D& c) {
    DrawOrder d;
    // With no renderer found either way, the collider ranks as layer 0, order 0, at its own z.
    d.depth = c.transform()->position().z;
    const Renderable* r = c.gameObject()->GetComponent<Renderable>();
    if (!r)
        if (const Rigidbody2D* rb = c.attachedRigidbody())
            r = rb->gameObject()->GetComponentInChildren<Renderable>();
    if (r) {
        d.layer = r->sortingLayerIndex();
        d.order = r->sortingOrder();
        d.depth = r->sortingDepth();
    }
    return d;
}

bool Above(const DrawOrder& a, const DrawOrder& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    return a.depth < b.depth;
}
}  // namespace

Collider2D* Physics2DRaycaster::Topmost(const std::vector<Collider2D*>& hits) {
    Collider2D* best = nullptr;
    DrawOrder bestOrder;
    for (Collider2D* c : hits) {
        DrawOrder o = OrderOf(*c);
        // Above is strict, so of two equal draw orders the one earlier in `hits` stays.
        if (!best || Above(o, bestOrder)) {
            best = c;
            bestOrder = o;
        }
    }
    return best;
}

GameObject* Physics2DRaycaster::Raycast(Vec2 screen, Vec2* worldHit, int layerMask) {
    // `worldHit` is written only on a hit; both null returns leave it as it was.
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    std::vector<Collider2D*> hits;
    Physics2D::OverlapPointNonAlloc(world, hits, layerMask);
    Collider2D* top = Topmost(hits);
    if (!top) return nullptr;
    if (worldHit) *worldHit = world;
    return top->gameObject();
}

void Physics2DRaycaster::Install(EventSystem& events, int layerMask) {
    events.AddRaycaster(
        [layerMask](Vec2 screen, Vec2* worldHit) { return Raycast(screen, worldHit, layerMask); });
}

}  // namespace platform
