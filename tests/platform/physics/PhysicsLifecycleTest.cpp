/*
 * Follows physics components through creation, destruction and loading from JSON, with and without
 * a physics world behind them. The components keep their own values, so they can exist before a
 * world does, be taken over by one, and go on after it is gone. Destroying an object takes effect
 * only when the world flushes or a step runs, so the tests do one of these before they count
 * bodies. The template cases feed JSON to single components first and then build a whole prefab
 * through the component registry.
 */
#include <gtest/gtest.h>

#include <box2d/b2_world.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "PhysicsTestSupport.h"
#include "physics/EdgeCollider2D.h"
#include "physics/PhysicsRegistration.h"
#include "physics/PolygonCollider2D.h"
#include "resources/ComponentRegistry.h"
#include "resources/FieldReader.h"
#include "resources/Prefab.h"

namespace platform::testing {
namespace {

using PhysicsLifecycleTest = PhysicsTest;

TEST_F(PhysicsLifecycleTest, WorldMadeAfterTheObjectsTakesThemOver) {
    // The fixture has already made a world; it is dropped here so that the floor and the ball are
    // created with none.
    physics.reset();
    Engine::Get().Reset();
    BoxCollider2D* floor = StaticBox("floor", {0, -0.5f}, {10, 1});
    Rigidbody2D* ball = Ball("ball", {0, 1});
    ball->set_velocity({0, -1});
    EXPECT_FALSE(floor->isSimulated());
    // With no body in Box2D to hold it, the velocity is kept by the component, and it must carry
    // over when a world appears.
    EXPECT_FLOAT_EQ(ball->velocity().y, -1);

    physics = std::make_unique<PhysicsWorld>();
    Engine::Get().AddSystem(physics.get());
    EXPECT_TRUE(floor->isSimulated());
    EXPECT_FLOAT_EQ(ball->velocity().y, -1);
    Step(50);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
}

TEST_F(PhysicsLifecycleTest, WorldGoingFirstLeavesTheComponentsUsable) {
    Rigidbody2D* ball = Ball("ball", {0, 1});
    auto* circle = ball->GetComponent<CircleCollider2D>();
    Step(5);
    const float vy = ball->velocity().y;
    // Taken out of the engine before it is destroyed, so the engine is not left with a pointer to
    // a dead system.
    Engine::Get().RemoveSystem(physics.get());
    physics.reset();
    EXPECT_FALSE(circle->isSimulated());
    EXPECT_FLOAT_EQ(ball->velocity().y, vy);  // kept for a next world
    // From here on, each call runs with no Box2D body behind the component and must simply get
    // through. Switching the object off and on takes the paths that would otherwise remove and
    // remake its body.
    circle->set_radius(2);
    ball->AddForce({1, 1});
    ball->MovePosition({3, 3});
    ball->gameObject()->SetActive(false);
    ball->gameObject()->SetActive(true);
    Destroy(circle);
    // Destroy only marks the collider; the flush carries it out, and only then does it leave the
    // body's list.
    World::Get().FlushDestroyed();
    EXPECT_EQ(ball->attachedColliders().size(), 0u);
}

TEST_F(PhysicsLifecycleTest, ColliderBeforeItsBodyInATemplateStillHangsOnIt) {
    // Components added to an unborn object do not go live until Activate. The collider can
    // therefore be added before its body and still find it, as happens when a template lists them
    // in that order.
    GameObject* root = GameObject::CreateUnborn("vehicle", nullptr, false);
    root->transform()->set_position({0, 5, 0});
    auto* circle = root->AddComponent<CircleCollider2D>();
    auto* rb = root->AddComponent<Rigidbody2D>();
    EXPECT_FALSE(circle->isSimulated());
    World::Get().Activate(root);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    Step(5);
    // A collider with no body would stay put, so falling shows that the body is simulated.
    EXPECT_LT(Y(rb), 5);
}

TEST_F(PhysicsLifecycleTest, DestroyedCollidersAndBodiesLeaveNothingBehind) {
    Rigidbody2D* ball = Ball("ball", {0, 0});
    auto* circle = ball->GetComponent<CircleCollider2D>();
    // Later counts are compared with this one, so the test does not depend on how many bodies the
    // world holds at the start.
    const int before = physics->box2d().GetBodyCount();
    Destroy(circle);
    Step();
    EXPECT_EQ(ball->attachedColliders().size(), 0u);
    // Losing its only collider does not remove the body; that goes with its object.
    EXPECT_EQ(physics->box2d().GetBodyCount(), before);
    Destroy(ball->gameObject());
    Step();
    EXPECT_EQ(physics->box2d().GetBodyCount(), before - 1);
    StaticBox("wall", {3, 0}, {1, 1});
    // A collider without a Rigidbody2D still needs a body in Box2D, so the wall brings the count
    // back up from before - 1.
    EXPECT_EQ(physics->box2d().GetBodyCount(), before);
    World::Reset();
    EXPECT_EQ(physics->box2d().GetBodyCount(), 0);
}

// Reads one component's fields the way a template does.
template <class T>
int Read(T& component, const char* fields) {
    // Malformed JSON throws here and fails the test, so the number returned counts only what the
    // component reported.
    nlohmann::json j = nlohmann::json::parse(fields);
    InstantiateContext ctx("test");
    FieldReader reader(j, ctx, "test");
    component.Deserialize(reader);
    return ctx.errorCount();
}

TEST_F(PhysicsLifecycleTest, TemplateFieldsAreRead) {
    // These components are made on the stack, with no object or world, so reading the fields has
    // to work without either.
    Rigidbody2D rb;
    EXPECT_EQ(Read(rb, R"({"bodyType": "Kinematic", "gravityScale": 0.5, "drag": 1,
        "angularDrag": 2, "mass": 3, "freezeRotation": true, "simulated": false,
        "collisionDetection": "Continuous", "sleepMode": "NeverSleep", "useAutoMass": true})"),
              0);
    // The body type, mass, drag and gravity scale given here differ from the defaults checked in
    // the next test, so a field that was skipped would show.
    EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb.gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(rb.drag(), 1);
    EXPECT_FLOAT_EQ(rb.angularDrag(), 2);
    EXPECT_FLOAT_EQ(rb.mass(), 3);
    EXPECT_TRUE(rb.freezeRotation());
    EXPECT_FALSE(rb.simulated());
    EXPECT_TRUE(rb.useAutoMass());
    EXPECT_EQ(rb.collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
    EXPECT_EQ(rb.sleepMode(), RigidbodySleepMode2D::NeverSleep);

    CircleCollider2D circle;
    EXPECT_EQ(Read(circle, R"({"radius": 0.4, "isTrigger": true, "offset": [1, 2], "density": 3,
        "sharedMaterial": {"friction": 0.1, "bounciness": 0.5}})"),
              0);
    EXPECT_FLOAT_EQ(circle.radius(), 0.4f);
    EXPECT_TRUE(circle.isTrigger);
    EXPECT_EQ(circle.offset, (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(circle.density(), 3);
    // The values nested in sharedMaterial come out through the collider's own getters. The box
    // below gives friction directly, and its 0 must be taken as a real value, not as a missing
    // one.
    EXPECT_FLOAT_EQ(circle.friction(), 0.1f);
    EXPECT_FLOAT_EQ(circle.bounciness(), 0.5f);

    BoxCollider2D box;
    EXPECT_EQ(Read(box, R"({"size": [2, 3], "edgeRadius": 0.1, "friction": 0})"), 0);
    EXPECT_EQ(box.size(), (Vec2{2, 3}));
    EXPECT_FLOAT_EQ(box.edgeRadius(), 0.1f);
    EXPECT_FLOAT_EQ(box.friction(), 0);

    PolygonCollider2D polygon;
    EXPECT_EQ(Read(polygon, R"({"points": [[0, 0], [1, 0], [0, 1]]})"), 0);
    EXPECT_EQ(polygon.points().size(), 3u);
    EdgeCollider2D edge;
    EXPECT_EQ(Read(edge, R"({"points": [[0, 0], [1, 0], [2, 1]], "edgeRadius": 0.05})"), 0);
    EXPECT_EQ(edge.points().size(), 3u);
}

TEST_F(PhysicsLifecycleTest, BadTemplateFieldsAreReportedAndKeepTheDefaults) {
    Rigidbody2D rb;
    // One error for each field: an unknown body type, a mass of zero, a negative drag, and text
    // where a number belongs. Reading goes on after an error, or the count would stop at one.
    EXPECT_EQ(Read(rb, R"({"bodyType": "Floating", "mass": 0, "drag": -1, "gravityScale": "x"})"),
              4);
    EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(rb.mass(), 1);
    EXPECT_FLOAT_EQ(rb.drag(), 0);
    EXPECT_FLOAT_EQ(rb.gravityScale(), 1);

    CircleCollider2D circle;
    // The three errors are the negative radius, a material that is not an object, and the negative
    // density.
    EXPECT_EQ(Read(circle, R"({"radius": -1, "sharedMaterial": 3, "density": -2})"), 3);
    EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
    PolygonCollider2D polygon;
    // Two points cannot make a polygon. The list is refused as a whole, and the four default
    // points stay.
    EXPECT_EQ(Read(polygon, R"({"points": [[0, 0], [1, 0]]})"), 1);
    EXPECT_EQ(polygon.points().size(), 4u);
    EdgeCollider2D edge;
    EXPECT_EQ(Read(edge, R"({"points": [[0, 0, 0, 0]]})"), 1);
    // The edge likewise keeps its two default points, with a single error for the whole list.
    EXPECT_EQ(edge.points().size(), 2u);
}

TEST_F(PhysicsLifecycleTest, RegisteredTypesBuildFromATemplate) {
    // Has to come before Instantiate, which finds each component by the type name in the template.
    RegisterPhysicsTypes();
    for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D",
                             "PolygonCollider2D", "EdgeCollider2D"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;

    // A vehicle as the pools make it: the body on the root, the collider on a child on the
    // layer the contact test looks at.
    auto node = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Vehicle", "transform": {"position": [0, 2, 0]},
        "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1}],
        "children": [{"name": "Collider", "layer": 14,
                      "components": [{"type": "CircleCollider2D", "radius": 0.4}]}]})"));
    Prefab prefab("Prefabs/Vehicle", node);
    GameObject* vehicle = Instantiate(prefab);
    ASSERT_NE(vehicle, nullptr);
    StaticBox("floor", {0, -0.5f}, {10, 1});
    Step(60);
    // Dropped from y = 2, the vehicle's root follows its body down and rests one radius, 0.4,
    // above the floor's top at 0.
    EXPECT_NEAR(vehicle->transform()->position().y, 0.4f, 0.02f);
    // The mask 0x4000 is 1 << 14, the layer of the child. The query must return the collider's own
    // object and not the root that carries the body.
    auto hits = Physics2D::OverlapCircleAll({0, 0.4f}, 0.28f, 0x4000);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject()->name(), "Collider");
}

}  // namespace
}  // namespace platform::testing
