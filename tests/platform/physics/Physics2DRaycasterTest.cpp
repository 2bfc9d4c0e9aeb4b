/*
 * Casts screen points into a world of 2D colliders and checks which object is hit, first by
 * calling the raycaster directly and then through pointer input. An object's place in the drawing
 * order decides between overlapping colliders, and depth decides when the order is equal. In the
 * last case a press and a release pass through the event system and the raycaster to a handler on
 * the hit collider's parent.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "physics/Physics2DRaycaster.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/SpriteRenderer.h"
#include "ui/EventSystem.h"
#include "ui/PointerEvents.h"

namespace platform::testing {
namespace {

// Stands in for a game object that can be tapped: it counts presses and clicks and keeps the world
// point of the last click.
class Tappable : public Component, public IPointerClickHandler, public IPointerDownHandler {
  public:
    int clicks = 0, downs = 0;
    Vec2 lastWorld;
    void OnPointerClick(PointerEventData& e) override {
        ++clicks;
        lastWorld = e.worldPosition;
    }
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

class Physics2DRaycasterTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Screen::SetSize(540, 960);
        GameObject* cam = Object("Main Camera", {0, 0});
        cam->set_tag("MainCamera");
        // The size is half the visible height, so 10 units fill 960 pixels, which makes the 96.
        cam->AddComponent<Camera>()->set_orthographicSize(5);  // 96 pixels a unit
    }
    // A vehicle as the line has it: the body and the tap handler on the root, the collider
    // on a child "Collider", the sprite on a child "Sprite" beside it.
    Tappable* Vehicle(const char* name, Vec2 at, int sortingOrder) {
        GameObject* root = Object(name, at);
        // Without gravity the vehicle stays where it was put while the tests step.
        root->AddComponent<Rigidbody2D>()->set_gravityScale(0);
        Object("Collider", at, root)->AddComponent<CircleCollider2D>()->set_radius(1);
        Object("Sprite", at, root)->AddComponent<SpriteRenderer>()->set_sortingOrder(sortingOrder);
        return root->AddComponent<Tappable>();
    }
    // Worked out by hand, not by the camera, so the camera's own conversion is tested as well. The
    // world origin is the screen's centre, and {0.5, 0} becomes {318, 480}.
    static Vec2 ScreenOf(Vec2 world) { return {270 + world.x * 96, 480 + world.y * 96}; }
};

TEST_F(Physics2DRaycasterTest, FindsTheTopmostColliderUnderTheScreenPoint) {
    Tappable* low = Vehicle("low", {0, 0}, 1);
    Tappable* high = Vehicle("high", {1, 0}, 5);
    // The circles have radius 1 and centres at 0 and 1. They overlap at x = 0.5, while x = -0.5
    // lies in the low one only.
    Vec2 world;
    GameObject* hit = Physics2DRaycaster::Raycast(ScreenOf({0.5f, 0}), &world);
    ASSERT_NE(hit, nullptr);
    // The hit is the "Collider" child, so the vehicle is its parent.
    EXPECT_EQ(hit->parent(), high->gameObject());
    EXPECT_NEAR(world.x, 0.5f, 1e-4f);
    EXPECT_EQ(Physics2DRaycaster::Raycast(ScreenOf({-0.5f, 0}), nullptr)->parent(),
              low->gameObject());
    EXPECT_EQ(Physics2DRaycaster::Raycast(ScreenOf({5, 5}), nullptr), nullptr);

    // Order 0 is now below the other vehicle's 1, so the same point must give the other vehicle.
    high->gameObject()->Find("Sprite")->GetComponent<SpriteRenderer>()->set_sortingOrder(0);
    EXPECT_EQ(Physics2DRaycaster::Raycast(ScreenOf({0.5f, 0}), nullptr)->parent(),
              low->gameObject());
    // Masked out by layer.
    EXPECT_EQ(Physics2DRaycaster::Raycast(ScreenOf({-0.5f, 0}), nullptr, 1 << 9), nullptr);
}

TEST_F(Physics2DRaycasterTest, SameOrderGoesToTheNearerObject) {
    BoxCollider2D* far = StaticBox("far", {0, 0}, {2, 2});
    BoxCollider2D* near = StaticBox("near", {0, 0}, {2, 2});
    // Neither box has a sprite to order it, so depth decides: z = -1 is nearer to the camera than
    // z = 2.
    far->transform()->set_position({0, 0, 2});
    near->transform()->set_position({0, 0, -1});
    EXPECT_EQ(Physics2DRaycaster::Raycast(ScreenOf({0, 0}), nullptr), near->gameObject());
}

TEST_F(Physics2DRaycasterTest, TapsReachHandlersOnWorldObjects) {
    EventSystem events;
    // The engine is given a pointer to a local object, so it has to be removed again before the
    // test returns.
    Engine::Get().AddSystem(&events);
    Physics2DRaycaster::Install(events);
    Tappable* vehicle = Vehicle("vehicle", {1, 2}, 0);
    Step();

    // Press and release are put in separate steps, so each is handled in a frame of its own. The
    // point is 0.2 from the vehicle's centre, well inside its radius.
    Input::PointerDown(ScreenOf({1.2f, 2}));
    Step();
    Input::PointerUp(ScreenOf({1.2f, 2}));
    Step();
    EXPECT_EQ(vehicle->downs, 1);
    EXPECT_EQ(vehicle->clicks, 1);
    EXPECT_NEAR(vehicle->lastWorld.x, 1.2f, 1e-3f);

    Input::PointerDown(ScreenOf({-3, -3}));  // empty space
    Step();
    Input::PointerUp(ScreenOf({-3, -3}));
    Step();
    EXPECT_EQ(vehicle->clicks, 1);
    Engine::Get().RemoveSystem(&events);
}

}  // namespace
}  // namespace platform::testing
