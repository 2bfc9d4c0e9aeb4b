#include <gtest/gtest.h>

#include "ContactRecorder.h"
#include "PhysicsTestSupport.h"

namespace platform::testing {
namespace {

class ContactEventsTest : public PhysicsTest {
  protected:
    // A ball of radius 0.5 just above a floor whose top is at y = 0.
    void SetUp() override {
        PhysicsTest::SetUp();
        floor = StaticBox("floor", {0, -0.5f}, {10, 1});
        floorLog = floor->gameObject()->AddComponent<ContactRecorder>();
        ball = Ball("ball", {0, 1});
        ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    }
    // Steps until the ball has heard `what` (at most a few seconds).
    void StepUntil(const ContactRecorder* log, const std::string& what) {
        for (int i = 0; i < 200 && !log->First(what); ++i)
            Step();
        ASSERT_NE(log->First(what), nullptr) << what << " never came";
    }

    BoxCollider2D* floor = nullptr;
    ContactRecorder* floorLog = nullptr;
    Rigidbody2D* ball = nullptr;
    ContactRecorder* ballLog = nullptr;
};

TEST_F(ContactEventsTest, ContactsArriveAfterTheStepInOrderOnBothObjects) {
    bool madeBodyInside = false;
    ballLog->onEnter = [&](Collision2D&) {
        // Outside Box2D's step: new bodies can be made at once.
        GameObject* extra = Object("extra", {20, 20});
        madeBodyInside = extra->AddComponent<CircleCollider2D>()->isSimulated();
    };
    StepUntil(ballLog, "Enter");
    Step(5);
    ball->transform()->set_position({0, 5, 0});
    Step();

    EXPECT_EQ(ballLog->Summary(), "Enter Stay Exit");
    EXPECT_EQ(floorLog->Summary(), "Enter Stay Exit");
    EXPECT_TRUE(madeBodyInside);
    for (const ContactRecorder* log : {ballLog, floorLog}) {
        const Heard* enter = log->First("Enter");
        EXPECT_FALSE(enter->worldLocked);
        EXPECT_GT(log->First("Stay")->step, enter->step);  // no Stay in the step of the Enter
        EXPECT_EQ(log->Count("Stay"), 5);
        EXPECT_EQ(log->First("Exit")->step, enter->step + 6);
    }
    EXPECT_EQ(ballLog->First("Enter")->other, "floor");
    EXPECT_EQ(floorLog->First("Enter")->other, "ball");
}

TEST_F(ContactEventsTest, CollisionTellsBothSidesApart) {
    StepUntil(ballLog, "Enter");
    const Collision2D& onBall = ballLog->First("Enter")->collision;
    EXPECT_EQ(onBall.collider, floor);
    EXPECT_EQ(onBall.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.otherRigidbody, ball);
    EXPECT_EQ(onBall.gameObject(), floor->gameObject());
    ASSERT_GE(onBall.contactCount, 1);
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0, 0.05f);
    EXPECT_GT(onBall.relativeVelocity.y, 1);  // the floor comes up at the falling ball

    const Collision2D& onFloor = floorLog->First("Enter")->collision;
    EXPECT_EQ(onFloor.collider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(onFloor.rigidbody, ball);
    EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_LT(onFloor.relativeVelocity.y, -1);
}

TEST_F(ContactEventsTest, TriggersAreReportedLikewiseAndLetBodiesThrough) {
    floor->gameObject()->SetActive(false);
    BoxCollider2D* zone = StaticBox("zone", {0, -2}, {4, 1});
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject()->AddComponent<ContactRecorder>();
    Step(70);  // about 4 units down in 0.7 s, past the zone at -2.5 .. -1.5
    EXPECT_LT(Y(ball), -4);
    EXPECT_EQ(ballLog->Summary(), "TriggerEnter TriggerStay TriggerExit");
    EXPECT_EQ(zoneLog->Summary(), "TriggerEnter TriggerStay TriggerExit");
    EXPECT_EQ(zoneLog->First("TriggerEnter")->other, "ball");
    EXPECT_GT(zoneLog->First("TriggerStay")->step, zoneLog->First("TriggerEnter")->step);
}

TEST_F(ContactEventsTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    GameObject* vehicle = Object("vehicle", {3, 1});
    vehicle->AddComponent<Rigidbody2D>();
    auto* rootLog = vehicle->AddComponent<ContactRecorder>();
    GameObject* child = Object("Collider", {3, 1}, vehicle);
    child->AddComponent<CircleCollider2D>()->set_radius(0.3f);
    auto* childLog = child->AddComponent<ContactRecorder>();
    StepUntil(childLog, "Enter");
    EXPECT_EQ(rootLog->Count("Enter"), 1);
    EXPECT_EQ(childLog->First("Enter")->other, "floor");
    EXPECT_EQ(floorLog->Count("Enter"), 2);  // the ball and the vehicle
}

TEST_F(ContactEventsTest, SwitchedOffComponentsHearNothing) {
    ballLog->set_enabled(false);
    StepUntil(floorLog, "Enter");
    Step(3);
    EXPECT_TRUE(ballLog->heard.empty());
}

TEST_F(ContactEventsTest, DestroyingItsOwnObjectInEnterIsSafe) {
    bool laterComponentHeard = false;
    auto* second = ball->gameObject()->AddComponent<ContactRecorder>();
    second->onEnter = [&](Collision2D&) { laterComponentHeard = true; };
    ballLog->onEnter = [this](Collision2D&) { Destroy(ball->gameObject()); };
    Ref<GameObject> ref(ball->gameObject());
    StepUntil(floorLog, "Enter");
    EXPECT_FALSE(ref);                  // gone at the end of that frame
    EXPECT_FALSE(laterComponentHeard);  // an object on its way out hears no more
    Step(5);
    EXPECT_EQ(floorLog->Summary(), "Enter");
}

TEST_F(ContactEventsTest, DestroyingObjectsAtOnceInsideDeliveryIsSafe) {
    // Two more balls land in the same step as the first; the floor's first Enter destroys all
    // three at once, so every later delivery of that step finds them gone.
    Rigidbody2D* left = Ball("left", {-3, 1});
    Rigidbody2D* right = Ball("right", {3, 1});
    left->gameObject()->AddComponent<ContactRecorder>();  // would hear, were it alive
    std::vector<Ref<GameObject>> balls{ball->gameObject(), left->gameObject(), right->gameObject()};
    floorLog->onEnter = [&](Collision2D&) {
        for (auto& b : balls)
            if (b) World::Get().DestroyNow(b.get());
    };
    StepUntil(floorLog, "Enter");
    Step(5);
    for (auto& b : balls)
        EXPECT_FALSE(b);
    EXPECT_EQ(floorLog->Count("Enter"), 1);
    EXPECT_EQ(floorLog->Count("Stay"), 0);
}

TEST_F(ContactEventsTest, DeactivatingAnotherObjectDuringDeliveryKeepsTheFloorBalanced) {
    Rigidbody2D* other = Ball("other", {3, 1});
    floorLog->onEnter = [&](Collision2D&) { other->gameObject()->SetActive(false); };
    StepUntil(floorLog, "Enter");
    Step(5);
    EXPECT_FALSE(other->gameObject()->activeSelf());
    int enters = 0, exits = 0;
    for (const Heard& h : floorLog->heard)
        if (h.other == "other") {
            enters += h.what == "Enter";
            exits += h.what == "Exit";
        }
    EXPECT_EQ(enters, exits);
    EXPECT_EQ(ballLog->Summary(), "Enter Stay");
}

TEST_F(ContactEventsTest, ResizingWhileTouchingKeepsTheContactGoing) {
    StepUntil(ballLog, "Enter");
    Step(2);
    ball->GetComponent<CircleCollider2D>()->set_radius(0.7f);  // bought a bigger size
    Step(5);
    floor->set_size({12, 1.2f});
    Step(5);
    EXPECT_EQ(ballLog->Summary(), "Enter Stay");
    EXPECT_EQ(floorLog->Summary(), "Enter Stay");
    EXPECT_NEAR(Y(ball), 0.1f + 0.7f, 0.03f);  // resting on the new shapes
}

TEST_F(ContactEventsTest, ResizingACircleChangesWhatItTouches) {
    floor->gameObject()->SetActive(false);
    ball->set_gravityScale(0);
    BoxCollider2D* zone = StaticBox("zone", {1.5f, 1}, {1, 1});  // its left side at x = 1
    zone->isTrigger = true;
    auto* circle = ball->GetComponent<CircleCollider2D>();
    Step(40);  // long enough for the ball to fall asleep
    EXPECT_EQ(ballLog->Summary(), "");
    circle->set_radius(1.2f);
    Step();
    EXPECT_EQ(ballLog->Summary(), "TriggerEnter");
    circle->set_radius(1.3f);
    Step(2);
    EXPECT_EQ(ballLog->Summary(), "TriggerEnter TriggerStay");
    circle->set_radius(0.4f);
    Step();
    EXPECT_EQ(ballLog->Summary(), "TriggerEnter TriggerStay TriggerExit");
    EXPECT_TRUE(ball->GetComponent<Collider2D>()->IsTouching(zone) == false);
}

TEST_F(ContactEventsTest, TurningIntoATriggerEndsTheSolidContact) {
    StepUntil(ballLog, "Enter");
    Step(2);
    floor->isTrigger = true;  // read at the next step
    Step(2);
    EXPECT_EQ(ballLog->Summary(), "Enter Stay Exit TriggerEnter TriggerStay");
}

TEST_F(ContactEventsTest, DisabledColliderEndsItsContactsForTheOtherSide) {
    StepUntil(ballLog, "Enter");
    Step(2);
    ball->GetComponent<Collider2D>()->set_enabled(false);  // a pool parking the ball
    Step();
    EXPECT_EQ(floorLog->Summary(), "Enter Stay Exit");
    EXPECT_EQ(ballLog->Summary(), "Enter Stay Exit");
    EXPECT_FALSE(floor->IsTouching(ball->GetComponent<Collider2D>()));
}

}  // namespace
}  // namespace platform::testing
