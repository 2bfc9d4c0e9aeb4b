/*
 * Places colliders at known points and checks what the Physics2D point, circle and ray queries
 * report about them. The expected results come from plain geometry, so a changed position, radius
 * or scale has to be carried into the numbers that follow it. The queries and their settings are
 * static and work on the PhysicsWorld the fixture holds, which is why the last test gets empty
 * answers once that world is gone. Fields and transforms changed from code are followed by a Step
 * before the next query, while active state and polygon points show at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PhysicsTestSupport.h"
#include "physics/EdgeCollider2D.h"
#include "physics/PolygonCollider2D.h"

namespace platform::testing {
namespace {

using QueriesTest = PhysicsTest;

// Sorts its own copies by address, so the order in which a query reports colliders does not
// matter. Duplicates still count: a collider reported twice makes the lists differ.
bool Same(std::vector<Collider2D*> a, std::vector<Collider2D*> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

class OverlapCircleTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        self = Circle("self", {0, 0}, 14);
        near = Circle("near", {0.5f, 0}, 14);
        otherLayer = Circle("otherLayer", {-0.5f, 0}, 0);
        // A diamond whose surrounding box reaches into the query circle but whose shape does
        // not.
        GameObject* d = Object("diamond", {1.2f, 1.2f});
        d->transform()->set_eulerAngles({0, 0, 45});
        d->set_layer(14);
        diamond = d->AddComponent<BoxCollider2D>();
        Step();
    }
    static CircleCollider2D* Circle(const char* name, Vec2 at, int layer) {
        GameObject* go = Object(name, at);
        go->set_layer(layer);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->set_radius(0.3f);
        return c;
    }
    CircleCollider2D *self = nullptr, *near = nullptr, *otherLayer = nullptr;
    BoxCollider2D* diamond = nullptr;
};

TEST_F(OverlapCircleTest, FindsTheShapesOfTheMaskedLayersOnly) {
    struct Case {
        float radius;
        int mask;
        std::vector<Collider2D*> expected;
    };
    // Mask 0x4000 is bit 14, mask 1 is layer 0. The circles beside the origin start 0.5 - 0.3 =
    // 0.2 away, so radius 0.6 reaches them and 0.1 finds self alone. The diamond's centre is about
    // 1.70 away and, for a 1 x 1 box, its near side about 1.20: 1.25 reaches it, 0.6 does not.
    const std::vector<Case> cases{
        {0.6f, 0x4000, {self, near}},
        {0.6f, Physics2D::AllLayers, {self, near, otherLayer}},
        {0.6f, 1, {otherLayer}},
        {0.6f, 0, {}},
        {1.25f, 0x4000, {self, near, diamond}},
        {0.1f, 0x4000, {self}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Same(Physics2D::OverlapCircleAll({0, 0}, c.radius, c.mask), c.expected))
            << "radius " << c.radius << " mask " << c.mask;

    // The query does not reach the diamond, so a stale entry left in the list would show.
    std::vector<Collider2D*> results{diamond, diamond};  // cleared first, storage kept
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.6f, results, 0x4000), 2);
    EXPECT_TRUE(Same(results, {self, near}));
}

TEST_F(OverlapCircleTest, TriggersCountUnlessQueriesSkipThem) {
    near->isTrigger = true;
    Step();
    EXPECT_TRUE(Same(Physics2D::OverlapCircleAll({0, 0}, 0.6f, 0x4000), {self, near}));
    // A global setting, which the fixture's ResetSettings puts back before the next test.
    Physics2D::queriesHitTriggers = false;
    EXPECT_TRUE(Same(Physics2D::OverlapCircleAll({0, 0}, 0.6f, 0x4000), {self}));
}

TEST_F(OverlapCircleTest, InactiveCollidersAreNotFound) {
    // No Step on either side of the switch: queries must follow the active state immediately.
    near->gameObject()->SetActive(false);
    EXPECT_TRUE(Same(Physics2D::OverlapCircleAll({0, 0}, 0.6f, 0x4000), {self}));
    near->gameObject()->SetActive(true);
    EXPECT_TRUE(Same(Physics2D::OverlapCircleAll({0, 0}, 0.6f, 0x4000), {self, near}));
}

TEST_F(QueriesTest, MultiPartCollidersAreReportedOnce) {
    auto* zigzag = Object("zigzag", {0, 0})->AddComponent<EdgeCollider2D>();
    // Four points make three segments, all inside the query circle, yet the collider may appear in
    // the result once.
    zigzag->set_points({{-1, 0}, {-0.3f, 0.2f}, {0.3f, -0.2f}, {1, 0}});
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2, Physics2D::AllLayers).size(), 1u);
}

TEST_F(QueriesTest, RaycastFindsTheNearestMaskedCollider) {
    CircleCollider2D* a = Object("a", {0, 0})->AddComponent<CircleCollider2D>();
    a->gameObject()->set_layer(14);
    CircleCollider2D* b = Object("b", {3, 0})->AddComponent<CircleCollider2D>();

    // The direction has length 2 on purpose. The distance is still in world units: from x = -5 to
    // the circle's edge at -0.5 is 4.5, not 2.25.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, a);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_EQ(hit.transform(), a->transform());

    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 100, 1).collider, b);  // a's layer masked
    // A ray of length 4 ends at x = -1, half a unit before the circle.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 4));                // too short
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {0, 1}));                   // off to the side

    // A ray that starts inside a collider reports it at distance 0, with a normal pointing back
    // against the ray. With queriesStartInColliders off, that collider is passed over and the ray
    // goes on to b.
    RaycastHit2D inside = Physics2D::Raycast({0, 0}, {1, 0});
    EXPECT_EQ(inside.collider, a);
    EXPECT_FLOAT_EQ(inside.distance, 0);
    EXPECT_FLOAT_EQ(inside.normal.x, -1);
    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, b);
}

TEST_F(QueriesTest, PolygonsOfAnyShapeOrRefusedWhenTheirSidesCross) {
    // An L: the notch at the top right is outside.
    auto* l = Object("L", {0, 0})->AddComponent<PolygonCollider2D>();
    // Box2D polygons are convex, so this outline cannot be held as a single one. The points tested
    // lie in the upright arm, in the foot and in the notch.
    l->set_points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(l->isSimulated());
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);

    // Twelve corners on a circle: more than one Box2D polygon holds.
    std::vector<Vec2> round;
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * Mathf::PI / 6;
        round.push_back({5 + std::cos(a), std::sin(a)});
    }
    auto* dodecagon = Object("round", {0, 0})->AddComponent<PolygonCollider2D>();
    dodecagon->set_points(round);
    // One point just inside the corner at (6, 0) and one at the centre, so neither the rim nor the
    // middle may be lost.
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), dodecagon);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), dodecagon);

    auto* bowtie = Object("bowtie", {10, 0})->AddComponent<PolygonCollider2D>();
    // The sides (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5). The refusal is not final: the
    // same corners in order round the square bring the collider back.
    bowtie->set_points({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_FALSE(bowtie->isSimulated());
    bowtie->set_points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(bowtie->isSimulated());
    EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 0.5f}), bowtie);
}

TEST_F(QueriesTest, ShapesFollowTheScaleMirroredOrNot) {
    GameObject* wide = Object("wide", {0, 0});
    wide->transform()->set_localScale({2, 3, 1});
    auto* circle = wide->AddComponent<CircleCollider2D>();  // radius 0.5 at scale 3
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.45f}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.55f}), nullptr);
    // The larger of the two scales sets the radius and the circle stays round: its width is 2 *
    // 0.5 * 3 = 3, although x is scaled by 2.
    EXPECT_NEAR(circle->bounds().size.x, 3, 1e-4f);

    // A press plate is its mirror image: scaled by -size on every axis.
    GameObject* plate = Object("plate", {5, 0});
    plate->transform()->set_localScale({-2, -2, -2});
    auto* box = plate->AddComponent<BoxCollider2D>();
    box->set_size({1, 0.5f});
    box->offset = {0.5f, 0};  // lands on the -x side after the mirror
    Step();                   // offsets are read at each step
    // The offset becomes 0.5 * -2 = -1 and the width 2, so the box covers x from 3 to 5. Without
    // the mirror it would cover 5 to 7.
    EXPECT_EQ(Physics2D::OverlapPoint({3.1f, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({4.1f, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), nullptr);

    // Scale changed at run time (a bought size) is picked up at the next step.
    plate->transform()->set_localScale({-1, -1, -1});
    Step();
    // At scale -1 the centre is 4.5 and the width 1, so the box now covers x from 4 to 5.
    EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4.6f, 0}), box);
}

TEST_F(QueriesTest, StaticColliderMovedFromCodeMovesAndWakesWhatItMeets) {
    BoxCollider2D* floor = StaticBox("floor", {0, -0.5f}, {10, 1});
    Rigidbody2D* ball = Ball("ball", {0, 0.5f});
    // Two seconds, enough for the resting ball to fall asleep; the wake-up checked below means
    // nothing otherwise.
    Step(100);
    ASSERT_TRUE(ball->IsSleeping());
    floor->transform()->set_position({0, 0, 0});  // a tooth moving up into the ball
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.4f}), floor);
    EXPECT_TRUE(ball->IsAwake());
    Step(30);
    // The floor's top is now at 0.5, and the ball's radius adds another 0.5.
    EXPECT_NEAR(Y(ball), 1, 0.02f);
}

TEST_F(QueriesTest, EdgesHoldFromEitherSide) {
    auto* edge = Object("ramp", {0, 0})->AddComponent<EdgeCollider2D>();
    edge->set_points({{-3, 0}, {3, 0}});
    // The balls are two units apart in x, so the edge alone can stop them, each at one radius from
    // it.
    Rigidbody2D* above = Ball("above", {-1, 1});
    Rigidbody2D* below = Ball("below", {1, -1});
    below->set_gravityScale(-1);  // falls upwards into the edge
    Step(50);
    EXPECT_NEAR(Y(above), 0.5f, 0.02f);
    EXPECT_NEAR(Y(below), -0.5f, 0.02f);
}

TEST_F(QueriesTest, NothingIsFoundWithoutAPhysicsWorld) {
    StaticBox("box", {0, 0}, {1, 1});
    // The box covers the origin and lies across the ray, so the empty answers below can come only
    // from the missing world.
    physics.reset();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

}  // namespace
}  // namespace platform::testing
