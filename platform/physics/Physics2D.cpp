/*
 * Answers overlap and ray queries on the current physics world and holds the shared settings for
 * gravity, layers and queries. Overlap queries let Box2D's tree pick fixtures by their boxes,
 * filter them by layer and trigger, and then test the exact shape; a ray keeps the nearest hit
 * that passes the same filter. Results name colliders, not fixtures, so one with several shapes is
 * listed once. Gravity and layer changes are also passed to a world that already exists.
 */
#include "physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace platform {

namespace {
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Rays longer than this are cut: Box2D's tree cannot take an endless one.
constexpr float kLongestRay = 1e5f;

bool Wanted(const Collider2D* c, const b2Fixture* f, int layerMask) {
    if (!c || !c->gameObject()) return false;
    if (f->IsSensor() && !Physics2D::queriesHitTriggers) return false;
    // The cast keeps the bit pattern, so a mask of -1 has all 32 bits set.
    return (c->categoryBit() & static_cast<std::uint32_t>(layerMask)) != 0;
}

void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Calls fn for each wanted fixture whose box overlaps `box`.
template <class F>
void ForFixturesIn(const PhysicsWorld& world, const b2AABB& box, int layerMask, F&& fn) {
    struct Query : b2QueryCallback {
        const PhysicsWorld& world;
        int mask;
        F& fn;
        Query(const PhysicsWorld& w, int m, F& f) : world(w), mask(m), fn(f) {}
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = world.ColliderOf(f);
            if (Wanted(c, f, mask)) fn(c, f);
            // True asks Box2D for the next fixture; false would end the query.
            return true;
        }
    } query(world, layerMask, fn);
    // The tree's boxes are larger than the shapes, so a fixture reported here may still miss and
    // needs the exact test in `fn`.
    world.box2d().QueryAABB(&query, box);
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

void Physics2D::set_gravity(Vec2 g) {
    if (!Finite(g)) return;
    gravity_ = g;
    // Without a world the value is just kept in gravity_.
    if (PhysicsWorld* w = PhysicsWorld::current()) w->box2d().SetGravity({g.x, g.y});
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= kLayerCount || layer2 < 0 || layer2 >= kLayerCount) return;
    // Both rows are changed to keep the table symmetric: ignoring layers 1 and 3 clears bit 3 in
    // row 1 and bit 1 in row 3.
    auto set = [ignore](std::uint32_t& row, int bit) {
        if (ignore)
            row &= ~(1u << bit);
        else
            row |= 1u << bit;
    };
    std::uint32_t before = collides_[layer1];
    set(collides_[layer1], layer2);
    set(collides_[layer2], layer1);
    // Contacts are filtered again only when the table really changed.
    if (before != collides_[layer1])
        if (PhysicsWorld* w = PhysicsWorld::current()) w->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !LayersCollide(layer1, layer2);
}

void Physics2D::ResetSettings() {
    set_gravity({0, -9.81f});
    collides_ = AllCollide();
    queriesHitTriggers = true;
    queriesStartInColliders = true;
    if (PhysicsWorld* w = PhysicsWorld::current()) w->RefilterAll();
}

// The results are cleared even when bad input or a missing world makes the count 0.
int Physics2D::OverlapCircleNonAlloc(Vec2 point, float radius, std::vector<Collider2D*>& results,
                                     int layerMask) {
    results.clear();
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world || !Finite(point) || !std::isfinite(radius) || radius < 0) return 0;
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle is centred on its own origin; this transform moves it to the point.
    b2Transform at(b2Vec2(point.x, point.y), b2Rot(0));
    b2AABB box;
    box.lowerBound = {point.x - radius, point.y - radius};
    box.upperBound = {point.x + radius, point.y + radius};
    ForFixturesIn(*world, box, layerMask, [&](Collider2D* c, b2Fixture* f) {
        const b2Shape* shape = f->GetShape();
        // A shape may have several children, as a Box2D chain does. The first overlap settles it,
        // and the return leaves only this fixture.
        for (int32 i = 0; i < shape->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, shape, i, at, f->GetBody()->GetTransform())) {
                AddOnce(results, c);
                return;
            }
    });
    return static_cast<int>(results.size());
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleNonAlloc(point, radius, out, layerMask);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleNonAlloc(point, radius, out, layerMask);
    // The first in the tree's order, which need not be the nearest.
    return out.empty() ? nullptr : out.front();
}

int Physics2D::OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& results, int layerMask) {
    results.clear();
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world || !Finite(point)) return 0;
    b2AABB box;
    box.lowerBound = {point.x - b2_epsilon, point.y - b2_epsilon};
    box.upperBound = {point.x + b2_epsilon, point.y + b2_epsilon};
    ForFixturesIn(*world, box, layerMask, [&](Collider2D* c, b2Fixture* f) {
        // Box2D edges have no inside, so an EdgeCollider2D is not found by a point.
        if (f->TestPoint({point.x, point.y})) AddOnce(results, c);
    });
    return static_cast<int>(results.size());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapPointNonAlloc(point, out, layerMask);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapPointNonAlloc(point, out, layerMask);
    return out.empty() ? nullptr : out.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    PhysicsWorld* world = PhysicsWorld::current();
    Vec2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused as well. An infinite one
    // passes and is cut below.
    if (!world || !Finite(origin) || !Finite(dir) || dir.SqrLength() == 0 || !(distance >= 0))
        return hit;
    distance = std::min(distance, kLongestRay);

    // Box2D's ray cast does not report a shape the ray starts inside, so that case is asked for
    // first. Its hit lies at the origin with the normal facing back along the ray.
    if (queriesStartInColliders) {
        if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
            hit.collider = inside;
            hit.point = origin;
            hit.normal = -dir;
            return hit;
        }
    }
    // Box2D needs a ray with some length.
    if (distance == 0) return hit;

    struct Closest : b2RayCastCallback {
        const PhysicsWorld& world;
        int mask;
        RaycastHit2D& hit;
        Closest(const PhysicsWorld& w, int m, RaycastHit2D& h) : world(w), mask(m), hit(h) {}
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = world.ColliderOf(f);
            if (!Wanted(c, f, mask)) return -1;  // look through it
            hit.collider = c;
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
            hit.fraction = fraction;
            // Fixtures do not come in order of distance. Returning the fraction shortens the ray
            // to this hit, so the last one accepted is the nearest.
            return fraction;  // only nearer hits from here on
        }
    } closest(*world, layerMask, hit);
    b2Vec2 from(origin.x, origin.y);
    b2Vec2 to(origin.x + dir.x * distance, origin.y + dir.y * distance);
    world->box2d().RayCast(&closest, from, to);
    // The fraction refers to the ray after cutting: 0.25 of a 20 unit ray gives 5.
    if (hit) hit.distance = hit.fraction * distance;
    return hit;
}

}  // namespace platform
