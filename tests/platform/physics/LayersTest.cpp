/*
 * Drops bodies onto a floor or an edge and tells from their height whether the layer matrix let
 * them collide. The matrix is set through static Physics2D calls and is not tied to any one
 * object, while each object carries its own layer. Some cases set both before the first step,
 * others change them while bodies are touching and step on to see the effect.
 */
#include <gtest/gtest.h>

#include "ContactRecorder.h"
#include "PhysicsTestSupport.h"

namespace platform::testing {
namespace {

// The ignored pair is given apart from the two layers in use, so a case can name it in reverse
// order or name a pair that does not matter.
struct LayerCase {
    int ballLayer, floorLayer;
    int ignoreA, ignoreB;  // -1: nothing ignored
    bool collides;
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, IgnoredLayerPairsPassThroughEachOther) {
    const LayerCase c = GetParam();
    if (c.ignoreA >= 0) Physics2D::IgnoreLayerCollision(c.ignoreA, c.ignoreB);
    // Asked in both orders, because ignoring a pair has to hold whichever layer is named first.
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.ballLayer, c.floorLayer), !c.collides);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.floorLayer, c.ballLayer), !c.collides);
    BoxCollider2D* floor = StaticBox("floor", {0, -0.5f}, {10, 1});
    floor->gameObject()->set_layer(c.floorLayer);
    Rigidbody2D* ball = Ball("ball", {0, 1});
    ball->gameObject()->set_layer(c.ballLayer);
    auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
    Step(50);
    // The floor's top is at 0 and the ball starts at 1 with radius 0.5. Stopped, its centre rests
    // near 0.5; let through, it is below 0 after these steps.
    EXPECT_EQ(Y(ball) > 0, c.collides);
    EXPECT_EQ(log->heard.empty(), !c.collides);
}

// The fourth case ignores layer 8 against itself, which must leave 8 against 9 colliding. The last
// one uses layer 31, the top bit of a 32-bit mask.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LayerMatrixTest,
    ::testing::Values(LayerCase{0, 0, -1, -1, true}, LayerCase{8, 9, 8, 9, false},
                      LayerCase{8, 9, 9, 8, false}, LayerCase{8, 9, 8, 8, true},
                      LayerCase{14, 14, 14, 14, false}, LayerCase{31, 0, 0, 31, false}));

using LayersTest = PhysicsTest;

TEST_F(LayersTest, ChangingTheMatrixOrALayerTakesEffectOnTouchingBodies) {
    BoxCollider2D* floor = StaticBox("floor", {0, -0.5f}, {10, 1});
    floor->gameObject()->set_layer(9);
    Rigidbody2D* ball = Ball("ball", {0, 1});
    Step(40);
    ASSERT_NEAR(Y(ball), 0.5f, 0.02f);

    Physics2D::IgnoreLayerCollision(0, 9);  // the ball's layer and the floor's
    Step(10);
    EXPECT_LT(Y(ball), 0.3f);

    // Passing false makes the pair collide again. The ball has sunk into the floor by now, so it
    // is lifted back above it and its fall is stopped before the second landing.
    Physics2D::IgnoreLayerCollision(0, 9, false);
    ball->transform()->set_position({0, 1, 0});
    ball->set_velocity({0, 0});
    Step(40);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);

    // This pair does not concern the ball while it is on layer 0; moving it to layer 14 is what
    // makes it fall.
    Physics2D::IgnoreLayerCollision(9, 14);
    ball->gameObject()->set_layer(14);  // read at the next step
    Step(10);
    EXPECT_LT(Y(ball), 0.3f);
}

TEST_F(LayersTest, LayerIsTheColliderCategoryBit) {
    BoxCollider2D* box = StaticBox("box", {0, 0}, {1, 1});
    box->gameObject()->set_layer(14);
    // Layer n gives the bit 1 << n, so 14 gives 0x4000 and layer 0 gives 1.
    EXPECT_EQ(box->categoryBit(), 0x4000u);
    box->gameObject()->set_layer(0);
    EXPECT_EQ(box->categoryBit(), 1u);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

TEST_F(LayersTest, AnEdgeMeetsOnlyTheLayersItCollidesWith) {
    // The third argument is true for every layer but 14, which leaves layer 19 colliding with that
    // one alone.
    for (int layer = 0; layer < 32; ++layer)
        Physics2D::IgnoreLayerCollision(19, layer, layer != 14);
    GameObject* parent = Object("Funnels", {0, 0});
    GameObject* stop = Object("Stop", {0, 0}, parent);
    stop->set_layer(19);
    stop->AddComponent<EdgeCollider2D>()->set_points({{-2, 0}, {2, 0}});
    // A piece whose collider sits on a child, as the line's pieces have it.
    GameObject* piece = Object("Piece", {0.5f, 1});
    piece->set_layer(15);
    piece->AddComponent<Rigidbody2D>();
    GameObject* pc = Object("Collider", {0.5f, 1}, piece);
    pc->set_layer(15);
    pc->AddComponent<CircleCollider2D>()->set_radius(0.3f);
    Rigidbody2D* vehicle = Ball("Vehicle", {-0.5f, 1}, 0.3f);
    // Both bodies start one unit above the edge and within its span from -2 to 2, so only their
    // layers can make them end differently.
    vehicle->gameObject()->set_layer(14);
    Step(60);
    EXPECT_LT(piece->transform()->position().y, -1.0f);  // fell through
    EXPECT_GT(Y(vehicle), 0.2f);                         // rests on the edge
}

}  // namespace
}  // namespace platform::testing
