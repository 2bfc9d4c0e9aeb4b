/*
 * Drives Rigidbody2D through whole engine frames and compares its motion with hand-worked numbers.
 * A Step is 0.02 s, so 50 of them make one second and gravity adds -0.1962 to a falling body's
 * velocity in each. Values pass both ways between body and transform: a step writes the body's
 * motion to the transform, and a transform set from code moves the body. Some calls, such as an
 * impulse or set_position, are checked before any Step because they must act at once; forces and
 * MovePosition need a step to take effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"

namespace platform::testing {
namespace {

using RigidbodyTest = PhysicsTest;

// One run of FallTest: the factor on gravity and the linear drag.
struct FallCase {
    float gravityScale;
    float drag;
};

class FallTest : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTest, FallsUnderGravityWithItsScaleAndDrag) {
    const FallCase c = GetParam();
    Rigidbody2D* rb = Ball("ball", {0, 100});
    rb->set_gravityScale(c.gravityScale);
    rb->set_drag(c.drag);
    // The same semi-implicit steps Box2D takes: velocity first, then position.
    float v = 0, y = 100;
    const float dt = 0.02f;
    for (int i = 0; i < 50; ++i) {
        Step();
        // Drag divides the new velocity instead of being subtracted from it. With scale 1 and drag
        // 2 the first step gives v = -0.1962 / 1.04 = -0.1887 and y = 100 - 0.0038 = 99.9962.
        // Swapping this line with the next would move y by the old velocity and drift away from
        // the body.
        v = (v + dt * c.gravityScale * -9.81f) / (1 + dt * c.drag);
        y += dt * v;
    }
    EXPECT_NEAR(rb->velocity().y, v, 1e-3f);
    EXPECT_NEAR(Y(rb), y, 1e-3f);  // the transform follows the body
    EXPECT_NEAR(rb->position().y, y, 1e-3f);
    EXPECT_FLOAT_EQ(X(rb), 0);
}

// The case with scale 0 must stay at height 100; the last two combine gravity with drag.
INSTANTIATE_TEST_SUITE_P(Scales, FallTest,
                         ::testing::Values(FallCase{1, 0}, FallCase{0.5f, 0}, FallCase{0, 0},
                                           FallCase{1, 2}, FallCase{2.5f, 0.5f}));

TEST_F(RigidbodyTest, GlobalGravityCanBeChanged) {
    // Set on the static interface after the fixture has built its world, so the value has to reach
    // a world that already exists.
    Physics2D::set_gravity({3, 0});
    Rigidbody2D* rb = Ball("ball", {0, 0});
    Step(10);
    EXPECT_NEAR(rb->velocity().x, 3 * 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0);
    EXPECT_EQ(physics->gravity(), (Vec2{3, 0}));
}

TEST_F(RigidbodyTest, ForcesAndImpulsesFollowMassAndMode) {
    Physics2D::set_gravity({0, 0});
    Rigidbody2D* rb = Ball("ball", {0, 0});
    rb->set_mass(2);
    // Keeps drag from eating into the spin that the torque and the off-centre push are checked
    // for.
    rb->set_angularDrag(0);
    EXPECT_FLOAT_EQ(rb->mass(), 2);

    // 4 / mass 2 = 2, read before any step.
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(rb->velocity().x, 2);  // an impulse changes the velocity at once

    rb->set_velocity({0, 0});
    rb->AddForce({10, 0});
    Step();
    // 10 / mass 2 is an acceleration of 5, which over 0.02 s gives 0.1.
    EXPECT_NEAR(rb->velocity().x, 10 / 2.0f * 0.02f, 1e-6f);
    Step();  // a force lasts one step
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-6f);

    rb->set_velocity({0, 0});
    rb->AddTorque(1);
    Step();
    EXPECT_GT(rb->angularVelocity(), 0);  // counter-clockwise

    // Clears the spin left by the torque, so that what is measured next comes from the off-centre
    // push alone. That push also moves the body as a whole: 1 / mass 2 = 0.5 upwards.
    rb->set_angularVelocity(0);
    rb->AddForceAtPosition({0, 1}, {1, 0}, ForceMode2D::Impulse);  // up on the right side
    EXPECT_GT(rb->angularVelocity(), 0);
    EXPECT_NEAR(rb->velocity().y, 0.5f, 1e-6f);
}

TEST_F(RigidbodyTest, MassIsSetOrTakenFromTheColliders) {
    Rigidbody2D* rb = Ball("ball", {0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(rb->mass(), 1);  // chosen, whatever the collider's size
    // Density is remembered while the mass is a chosen one, and counts as soon as auto mass is
    // switched on: density 2 times the area of a circle of radius 0.5, about 1.571. A later radius
    // change is followed without a step.
    rb->GetComponent<CircleCollider2D>()->set_density(2);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    rb->set_useAutoMass(true);
    EXPECT_NEAR(rb->mass(), 2 * Mathf::PI * 0.25f, 1e-4f);
    rb->GetComponent<CircleCollider2D>()->set_radius(1);
    EXPECT_NEAR(rb->mass(), 2 * Mathf::PI, 1e-4f);
    rb->set_useAutoMass(false);
    rb->set_mass(3);
    EXPECT_FLOAT_EQ(rb->mass(), 3);
}

TEST_F(RigidbodyTest, AngularVelocityIsInDegreesAndTurnsTheTransform) {
    Physics2D::set_gravity({0, 0});
    Rigidbody2D* rb = Ball("ball", {0, 0});
    rb->set_angularDrag(0);
    rb->set_angularVelocity(90);
    Step(50);
    EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-2f);
    EXPECT_NEAR(rb->transform()->eulerAngles().z, 90, 1e-2f);

    // At 90 degrees a second the next five steps would add 9 degrees if the rotation were not
    // frozen.
    rb->set_freezeRotation(true);
    Step(5);
    EXPECT_NEAR(rb->transform()->eulerAngles().z, 90, 1e-2f);
}

TEST_F(RigidbodyTest, TransformMovedFromCodeMovesTheBody) {
    Rigidbody2D* rb = Ball("ball", {0, 10});
    Step(5);
    Vec2 velocity = rb->velocity();
    rb->transform()->set_position({7, 3, 0});
    rb->transform()->set_eulerAngles({0, 0, 30});
    Step();
    EXPECT_NEAR(X(rb), 7, 1e-5f);
    // After five steps the velocity is -0.981; the sixth makes it -1.1772, which lowers the ball
    // from 3 to about 2.9765. The jump itself must not be turned into velocity.
    EXPECT_NEAR(Y(rb), 3 + (velocity.y - 9.81f * 0.02f) * 0.02f, 1e-4f);  // then one step on
    EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, velocity.y - 9.81f * 0.02f, 1e-4f);  // a jump keeps velocity

    rb->set_position({-2, 1});  // through the body: at once, transform included
    EXPECT_FLOAT_EQ(X(rb), -2);
    EXPECT_FLOAT_EQ(rb->position().x, -2);
}

TEST_F(RigidbodyTest, KinematicPlateMovedByMovePositionCarriesADynamicBox) {
    Rigidbody2D* plate = Object("plate", {0, 0})->AddComponent<Rigidbody2D>();
    plate->set_bodyType(RigidbodyType2D::Kinematic);
    plate->gameObject()->AddComponent<BoxCollider2D>()->set_size({6, 0.2f});
    // The plate's top is at 0.1 and the box's half height is 0.25, so it rests near 0.35; starting
    // at 0.36 leaves it a small drop.
    GameObject* boxObject = Object("box", {0, 0.36f});
    Rigidbody2D* box = boxObject->AddComponent<Rigidbody2D>();
    boxObject->AddComponent<BoxCollider2D>()->set_size({0.5f, 0.5f});
    Step(30);  // settle on the plate
    ASSERT_NEAR(Y(box), 0.35f, 0.02f);
    // The gap is measured after settling, so the later comparison does not depend on how far the
    // solver lets the shapes sink into each other.
    const float rest = Y(box) - Y(plate);

    // Up at 1 unit a second for one second: the box rides on top.
    for (int i = 1; i <= 50; ++i) {
        // The target is an absolute place and holds for the coming step, so it is moved on by 0.02
        // and given again before each one.
        plate->MovePosition({0, 0.02f * static_cast<float>(i)});
        Step();
    }
    EXPECT_NEAR(Y(plate), 1.0f, 1e-4f);
    EXPECT_NEAR(Y(box) - Y(plate), rest, 0.03f);
    EXPECT_FLOAT_EQ(plate->velocity().y, 0);  // only for the steps it moves

    // Sideways: friction takes the box along, a little behind.
    for (int i = 1; i <= 50; ++i) {
        plate->MovePosition({0.02f * static_cast<float>(i), 1.0f});
        Step();
    }
    EXPECT_NEAR(X(plate), 1.0f, 1e-4f);
    // Friction has to bring the box up to the plate's speed first, so it may lag, but a box left
    // behind near x = 0 fails.
    EXPECT_GT(X(box), 0.6f);
    EXPECT_LT(X(box), 1.05f);
    Step(10);
    EXPECT_NEAR(X(plate), 1.0f, 1e-4f);  // and stays where it was put
}

TEST_F(RigidbodyTest, DeactivationTakesTheBodyOutAndReactivationPutsItBack) {
    Rigidbody2D* rb = Ball("ball", {0, 10});
    Step(10);
    const Vec2 velocity = rb->velocity();
    GameObject* go = rb->gameObject();
    go->SetActive(false);
    EXPECT_FALSE(rb->IsAwake());
    // The body still answers for its position while it is off, but its collider is no longer
    // found.
    EXPECT_EQ(Physics2D::OverlapPoint(rb->position()), nullptr);
    // A pool parks the object elsewhere while it is off.
    go->transform()->set_position({5, 20, 0});
    Step(10);
    // Ten steps without any fall: the transform keeps the parked place.
    EXPECT_FLOAT_EQ(Y(rb), 20);

    go->SetActive(true);
    // Read before any step: reactivation itself must take the body to where the transform was
    // parked.
    EXPECT_FLOAT_EQ(rb->position().x, 5);
    EXPECT_FLOAT_EQ(rb->position().y, 20);
    EXPECT_FLOAT_EQ(rb->velocity().y, velocity.y);  // kept
    EXPECT_EQ(Physics2D::OverlapPoint({5, 20}), rb->GetComponent<Collider2D>());
    Step();
    EXPECT_LT(Y(rb), 20);

    // Switches off the body alone while its object stays active; the effect on motion and queries
    // is the same.
    rb->set_simulated(false);
    float y = Y(rb);
    Step(5);
    EXPECT_FLOAT_EQ(Y(rb), y);
    EXPECT_EQ(Physics2D::OverlapPoint(rb->position()), nullptr);
    rb->set_simulated(true);
    Step();
    EXPECT_LT(Y(rb), y);
}

TEST_F(RigidbodyTest, ParkedKinematicBodyStaysAndWakesAsDynamic) {
    // The vehicles' pool parks a body kinematic and still, then drops it again as dynamic.
    Rigidbody2D* rb = Ball("vehicle", {0, 5});
    Step(5);
    rb->GetComponent<Collider2D>()->set_enabled(false);
    rb->set_bodyType(RigidbodyType2D::Kinematic);
    // A kinematic body ignores gravity but goes on moving at its velocity, so the speed gathered
    // in the fall has to be cleared or the parked body would drift.
    rb->set_velocity({0, 0});
    rb->set_angularVelocity(0);
    rb->transform()->set_position({1000, 1000, 1000});
    Step(20);
    EXPECT_FLOAT_EQ(Y(rb), 1000);
    // Physics works in x and y only; writing the body back must leave z as it was.
    EXPECT_FLOAT_EQ(rb->transform()->position().z, 1000);

    // Brought back while still kinematic and without its collider, so it turns dynamic only once
    // it is in place.
    rb->transform()->set_position({0, 5, 0});
    rb->set_bodyType(RigidbodyType2D::Dynamic);
    rb->GetComponent<Collider2D>()->set_enabled(true);
    Step(10);
    EXPECT_LT(Y(rb), 5);
    EXPECT_NE(Physics2D::OverlapPoint(rb->position()), nullptr);
}

TEST_F(RigidbodyTest, ChildColliderHangsOnTheParentsBodyWithItsPlacementAndScale) {
    // Vehicles keep their collider on a child "Collider" of the body's object.
    GameObject* root = Object("vehicle", {0, 0});
    root->transform()->set_localScale({2, 2, 1});
    Rigidbody2D* rb = root->AddComponent<Rigidbody2D>();
    rb->set_gravityScale(0);
    GameObject* child = Object("Collider", {0, 0}, root);
    child->transform()->set_localPosition({0.5f, 0, 0});
    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->set_radius(0.25f);
    // Attached as soon as the collider is added to the child; no step is needed.
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliders().size(), 1u);
    // World centre (1, 0), radius 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({1.45f, 0}), circle);
    // The circle covers x from 0.5 to 1.5, so 0.4 is just outside. Ignoring the parent's scale
    // would centre it on 0.5 and cover this point.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), nullptr);

    rb->set_velocity({1, 0});
    Step(50);
    // One second at speed 1 takes the root to x = 1, and the child keeps its scaled distance of 1
    // from it.
    EXPECT_NEAR(child->transform()->position().x, 2, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({2.45f, 0}), circle);

    // Moving the child inside its body moves the shape.
    child->transform()->set_localPosition({-0.5f, 0, 0});
    Step();
    // The local -0.5 is doubled by the root's scale, which puts the circle's centre close to x =
    // 0.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), circle);
}

TEST_F(RigidbodyTest, BodyAddedLaterTakesOverStaticCollidersAndLeavesThemWhenDestroyed) {
    BoxCollider2D* box = StaticBox("crate", {0, 5}, {1, 1});
    Step(5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(Y(box), 5);

    Rigidbody2D* rb = box->gameObject()->AddComponent<Rigidbody2D>();
    // The existing collider changes hands at once, before a step has run.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Step(5);
    EXPECT_LT(Y(box), 5);

    Destroy(rb);
    Step();  // destroyed at the end of this frame
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_TRUE(box->isSimulated());
    // Read only now, since the body may still have moved the crate during the frame in which it
    // was destroyed. From here on it must hang still as a static collider again.
    float y = Y(box);
    Step(5);
    EXPECT_FLOAT_EQ(Y(box), y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), box);
}

TEST_F(RigidbodyTest, WakeUpAndSleep) {
    Rigidbody2D* rb = Ball("ball", {0, 0});
    EXPECT_TRUE(rb->IsAwake());
    // Gravity does not act on a sleeping body, so the ball hangs where it is.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Step(5);
    EXPECT_FLOAT_EQ(Y(rb), 0);  // asleep in mid-air until woken
    rb->WakeUp();
    Step();
    EXPECT_LT(Y(rb), 0);
    rb->set_sleepMode(RigidbodySleepMode2D::NeverSleep);
    // With NeverSleep set, the request to sleep has no effect.
    rb->Sleep();
    EXPECT_TRUE(rb->IsAwake());
}

}  // namespace
}  // namespace platform::testing
