/*
 * Keeps one sorted record per pair of touching colliders and turns Box2D's callbacks, which come
 * per pair of fixtures, into Enter, Stay and Exit reports. The callbacks update the records and
 * fill a queue; delivery after the step first turns held ends into exits, then empties the queue,
 * sends the stays and empties the queue again. Reports carry ids instead of pointers and are
 * resolved just before each hook, since a hook may destroy objects or end contacts. The step
 * number must be set before the step runs, because a Stay goes only to pairs that entered in an
 * earlier one.
 */
#include "physics/ContactTracker.h"

#include <algorithm>

#include "core/GameObject.h"
#include "physics/Collider2D.h"
#include "physics/Collision2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsHandles.h"
#include "physics/Rigidbody2D.h"

namespace platform {

namespace {
// Box2D offers no const access to user data.
std::uint64_t IdOf(const b2Fixture* f) {
    return const_cast<b2Fixture*>(f)->GetUserData().pointer;
}

bool PairLess(const std::pair<std::uint64_t, std::uint64_t>& x, std::uint64_t a, std::uint64_t b) {
    return x.first < a || (x.first == a && x.second < b);
}
}  // namespace

// The layer table can only forbid a pair. Whatever it lets through, including fixtures whose
// collider or object is not found, still has to pass Box2D's own category, mask and group test.
bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = handles_.collider(IdOf(fa));
    const Collider2D* b = handles_.collider(IdOf(fb));
    if (a && b && a->gameObject() && b->gameObject() &&
        !Physics2D::LayersCollide(a->gameObject()->layer(), b->gameObject()->layer()))
        return false;
    return b2ContactFilter::ShouldCollide(fa, fb);
}

// Binary search, so `a` must be the smaller id and pairs_ must stay sorted. The iterator is good
// only until the next insert or erase.
std::vector<ContactTracker::Pair>::iterator ContactTracker::FindPair(std::uint64_t a,
                                                                     std::uint64_t b) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(a, b),
                               [](const Pair& p, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                   return PairLess({p.a, p.b}, k.first, k.second);
                               });
    return (it != pairs_.end() && it->a == a && it->b == b) ? it : pairs_.end();
}

// `swapped` means that Box2D's fixture A belongs to the larger id. The event's trigger flag must
// be set before the call: sensors have no manifold, so they get the velocity and no points.
void ContactTracker::Snapshot(Event& e, b2Contact* contact, bool swapped) const {
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    if (swapped) std::swap(bodyA, bodyB);
    e.velocityBA = bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity();
    e.pointCount = 0;
    if (e.trigger) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.pointCount = contact->GetManifold()->pointCount;
    // Box2D's normal runs from fixture A to fixture B; after the flip it runs from the smaller id
    // to the larger. With fixture A of id 7 and B of id 3, it comes in as 7 to 3 and is stored as
    // 3 to 7.
    e.normalAB = swapped ? -wm.normal : wm.normal;
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = wm.points[i];
        e.separations[i] = wm.separations[i];
    }
}

void ContactTracker::BeginContact(b2Contact* contact) {
    std::uint64_t ia = IdOf(contact->GetFixtureA()), ib = IdOf(contact->GetFixtureB());
    // EndContact leaves out the same fixtures, which keeps the counts matched.
    if (!ia || !ib || ia == ib) return;
    bool swapped = ia > ib;
    std::uint64_t a = swapped ? ib : ia, b = swapped ? ia : ib;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();

    auto it = FindPair(a, b);
    if (it != pairs_.end()) {
        Pair& p = *it;
        // A held pair that touches again with the same trigger kind queues nothing, so the break
        // stays unheard.
        if (p.held && p.count == 0 && p.trigger != trigger) {
            // Rebuilt from a solid into a trigger (or back): the old kind of touch is over.
            Event exit;
            exit.a = a;
            exit.b = b;
            exit.kind = Kind::Exit;
            exit.trigger = p.trigger;
            queue_.push_back(exit);
            p.trigger = trigger;
            // Restarting the step keeps a Stay out of the delivery that carries this new Enter.
            p.enteredStep = step_;
            Event enter;
            enter.a = a;
            enter.b = b;
            enter.trigger = trigger;
            Snapshot(enter, contact, swapped);
            queue_.push_back(enter);
        }
        p.held = false;
        // Counts fixture contacts, not colliders. A box lying across the joint of two edge
        // segments has count 2; sliding off one leaves 1, and the Exit waits until it is 0.
        ++p.count;
        if (!p.contact) p.contact = contact;
        return;
    }
    Pair p;
    p.a = a;
    p.b = b;
    p.count = 1;
    p.contact = contact;
    p.enteredStep = step_;
    p.trigger = trigger;
    auto at = std::lower_bound(pairs_.begin(), pairs_.end(), p, [](const Pair& x, const Pair& y) {
        return x.a < y.a || (x.a == y.a && x.b < y.b);
    });
    // Inserting at the lower bound keeps the order that FindPair searches by.
    pairs_.insert(at, p);
    Event e;
    e.a = a;
    e.b = b;
    e.kind = Kind::Enter;
    e.trigger = trigger;
    Snapshot(e, contact, swapped);
    queue_.push_back(e);
}

void ContactTracker::EndContact(b2Contact* contact) {
    std::uint64_t ia = IdOf(contact->GetFixtureA()), ib = IdOf(contact->GetFixtureB());
    if (!ia || !ib || ia == ib) return;
    bool swapped = ia > ib;
    std::uint64_t a = swapped ? ib : ia, b = swapped ? ia : ib;
    auto it = FindPair(a, b);
    if (it == pairs_.end()) return;
    Pair& p = *it;
    if (p.count > 0) --p.count;
    // Box2D may destroy the contact once this callback returns, so the pointer must not outlive
    // it. LiveContact can pick another one later.
    if (p.contact == contact) p.contact = nullptr;
    if (p.count > 0) return;
    // The record stays with count 0 until BeginContact revives it or Deliver turns it into an
    // Exit.
    if (holdEnds_) {
        p.held = true;
        return;
    }
    Event e;
    e.a = a;
    e.b = b;
    e.kind = Kind::Exit;
    e.trigger = p.trigger;
    Snapshot(e, contact, swapped);
    // An Exit carries the velocity but no points. The trigger flag was copied above because `p`
    // refers into pairs_ and dies with the erase.
    e.pointCount = 0;
    pairs_.erase(it);
    queue_.push_back(e);
}

// Takes the ids in either order. A held pair still counts as touching, so a rebuild in progress
// does not show.
bool ContactTracker::IsTouching(std::uint64_t a, std::uint64_t b) const {
    if (a > b) std::swap(a, b);
    auto it = const_cast<ContactTracker*>(this)->FindPair(a, b);
    return it != pairs_.end() && (it->count > 0 || it->held);
}

// Returns the stored contact, or searches the contact list of a's body for another touching one
// and stores that. Null means that none was found.
b2Contact* ContactTracker::LiveContact(Pair& p) const {
    if (p.contact || p.count == 0) return p.contact;
    // The contact we kept ended while another between the same colliders goes on.
    const Collider2D* a = handles_.collider(p.a);
    if (!a || !a->body_) return nullptr;
    for (b2ContactEdge* e = a->body_->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        // The list also has contacts whose boxes overlap while the shapes are apart.
        if (!k->IsTouching()) continue;
        std::uint64_t x = IdOf(k->GetFixtureA()), y = IdOf(k->GetFixtureB());
        if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) return p.contact = k;
    }
    return nullptr;
}

void ContactTracker::Deliver() {
    // Ends held over the step that did not touch again are real ends.
    for (std::size_t i = 0; i < pairs_.size();) {
        Pair& p = pairs_[i];
        if (!p.held || p.count > 0) {
            ++i;
            continue;
        }
        // There is no contact left to read, so this Exit reports zero velocity.
        Event e;
        e.a = p.a;
        e.b = p.b;
        e.kind = Kind::Exit;
        e.trigger = p.trigger;
        queue_.push_back(e);
        // The next pair moves into slot i, so i does not advance here.
        pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    DeliverQueue();

    // Pairs that touched before this step and still do. The hooks may end other pairs, so
    // each one is looked up again before it is told.
    stayScratch_.clear();
    // A pair that entered in step 5 gets its first Stay in the delivery of step 6. The ids are
    // copied out because hooks may change pairs_ during the loop below.
    for (const Pair& p : pairs_)
        if (p.count > 0 && p.enteredStep < step_) stayScratch_.emplace_back(p.a, p.b);
    for (const auto& [a, b] : stayScratch_) {
        if (!MayHearStay(a) && !MayHearStay(b)) continue;
        auto it = FindPair(a, b);
        if (it == pairs_.end() || it->count == 0) continue;
        Event e;
        e.a = a;
        e.b = b;
        e.kind = Kind::Stay;
        e.trigger = it->trigger;
        // Without a live contact the Stay still goes out, with no points and zero velocity.
        if (b2Contact* k = LiveContact(*it)) Snapshot(e, k, IdOf(k->GetFixtureA()) != a);
        Send(e);
    }
    // Ends caused by the hooks themselves.
    DeliverQueue();
}

bool ContactTracker::MayHearStay(std::uint64_t id) const {
    // The objects a side's report goes to: the collider's own and that of its body.
    const Collider2D* c = handles_.collider(id);
    if (!c) return false;
    const GameObject* own = c->gameObject();
    const GameObject* body = c->rigidbody_ ? c->rigidbody_->gameObject() : nullptr;
    return (own && own->mayHearContactStay()) || (body && body->mayHearContactStay());
}

void ContactTracker::DeliverQueue() {
    // Index loop: the hooks may end contacts, which adds to the queue.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // Works on a copy, because a hook that ends a contact can grow the queue and move its
        // storage while the event is being sent.
        Event e = queue_[i];
        Send(e);
    }
    queue_.clear();
}

void ContactTracker::Send(const Event& e) {
    SendToSide(e, true);
    SendToSide(e, false);
}

void ContactTracker::SendToSide(const Event& e, bool sideA) {
    Collider2D* self = handles_.collider(sideA ? e.a : e.b);
    // When either id no longer resolves, this side hears nothing, not even an Exit.
    if (!self || !handles_.collider(sideA ? e.b : e.a)) return;
    // The collider's own object hears it, and the object of the body it hangs on.
    GameObject* own = self->gameObject();
    GameObject* bodyObject = self->rigidbody_ ? self->rigidbody_->gameObject() : nullptr;
    // Left empty when both are the same object, which would otherwise hear the report twice. The
    // reference lets the object disappear while the first one is being told.
    Ref<GameObject> second(bodyObject != own ? bodyObject : nullptr);
    SendToObject(own, e, sideA);
    if (GameObject* g = second.get()) SendToObject(g, e, sideA);
}

void ContactTracker::SendToObject(GameObject* go, const Event& e, bool sideA) {
    Ref<GameObject> alive(go);
    // Index loop with every reference looked up again: a hook may deactivate or destroy
    // anything, this object and the other collider included.
    for (std::size_t i = 0;; ++i) {
        GameObject* g = alive.get();
        if (!g || !g->activeInHierarchy() || g->IsDestroyRequested()) return;
        const auto& components = g->components();
        if (i >= components.size()) return;
        Component* c = components[i].get();
        if (c->IsTransform() || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        Collider2D* self = handles_.collider(sideA ? e.a : e.b);
        Collider2D* other = handles_.collider(sideA ? e.b : e.a);
        // Looked up anew for each component, so once a hook has removed either collider the
        // remaining components are not called.
        if (!self || !other) return;
        if (e.trigger) {
            switch (e.kind) {
                case Kind::Enter:
                    c->OnTriggerEnter2D(other);
                    break;
                case Kind::Stay:
                    c->OnTriggerStay2D(other);
                    break;
                case Kind::Exit:
                    c->OnTriggerExit2D(other);
                    break;
            }
            continue;
        }
        Collision2D col;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        // The report wants the other body's velocity minus this one's. With a moving at 1 and b at
        // 4 along x, velocityBA is 3: side a hears 3, side b hears -3.
        b2Vec2 rv = sideA ? e.velocityBA : -e.velocityBA;
        col.relativeVelocity = {rv.x, rv.y};
        if (e.kind != Kind::Exit) {
            b2Vec2 n = sideA ? -e.normalAB : e.normalAB;  // from the other collider to this one
            col.contactCount = e.pointCount;
            for (int k = 0; k < e.pointCount; ++k)
                col.contacts[static_cast<std::size_t>(k)] = {
                    {e.points[k].x, e.points[k].y}, {n.x, n.y}, e.separations[k]};
        }
        switch (e.kind) {
            case Kind::Enter:
                c->OnCollisionEnter2D(col);
                break;
            case Kind::Stay:
                c->OnCollisionStay2D(col);
                break;
            case Kind::Exit:
                c->OnCollisionExit2D(col);
                break;
        }
    }
}

}  // namespace platform
