// Follows which colliders touch. Box2D reports the start and end of each contact from inside
// its step; the tracker only writes those down, and hands them to the objects' components
// after the step (Enter, Stay each step while touching, Exit), so no game code ever runs
// inside Box2D. It is also the layer filter that decides which shapes may touch at all.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace platform {

class Collider2D;
class GameObject;
class PhysicsHandles;

class ContactTracker final : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactTracker(const PhysicsHandles& handles) : handles_(handles) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While on, contacts that end (a collider rebuilding its shapes, a body changing type)
    // are held: if they touch again in the next step nobody hears of the break.
    void set_holdEnds(bool hold) { holdEnds_ = hold; }
    // The number of the step about to run.
    void BeginStep(std::int64_t step) { step_ = step; }
    // Calls the components' contact hooks for everything since the last delivery.
    void Deliver();

    bool IsTouching(std::uint64_t a, std::uint64_t b) const;
    std::size_t touchingPairCount() const { return pairs_.size(); }

  private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t a = 0, b = 0;    // collider ids, a < b
        int count = 0;                 // touching Box2D contacts between the two
        b2Contact* contact = nullptr;  // one of them, while it lasts
        std::int64_t enteredStep = 0;
        bool trigger = false;
        bool held = false;
    };
    // What one side of a contact is told; the normal points from b to a.
    struct Event {
        std::uint64_t a = 0, b = 0;
        Kind kind = Kind::Enter;
        bool trigger = false;
        int pointCount = 0;
        b2Vec2 normalAB{0, 0};
        b2Vec2 points[b2_maxManifoldPoints] = {b2Vec2(0, 0), b2Vec2(0, 0)};
        float separations[b2_maxManifoldPoints] = {};
        b2Vec2 velocityBA{0, 0};  // velocity of b's body minus a's
    };

    std::vector<Pair>::iterator FindPair(std::uint64_t a, std::uint64_t b);
    void Snapshot(Event& e, b2Contact* contact, bool swapped) const;
    b2Contact* LiveContact(Pair& p) const;
    // Whether a report of a lasting contact could reach a listening component on this side;
    // when neither side can hear it, it is not made at all.
    bool MayHearStay(std::uint64_t collider) const;
    void DeliverQueue();
    void Send(const Event& e);
    void SendToSide(const Event& e, bool sideA);
    void SendToObject(GameObject* go, const Event& e, bool sideA);

    const PhysicsHandles& handles_;
    std::vector<Pair> pairs_;  // sorted by (a, b)
    std::vector<Event> queue_;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> stayScratch_;
    std::int64_t step_ = 0;
    bool holdEnds_ = false;
};

}  // namespace platform
