// Lasting contacts are reported only where a component can hear them; these cases make sure
// every way of making a listener still hears every step.
#include <gtest/gtest.h>

#include <memory>

#include "ContactRecorder.h"
#include "PhysicsTestSupport.h"
#include "resources/ComponentRegistry.h"

namespace platform::testing {
namespace {

class EnterOnly : public Component {
  public:
    void OnCollisionEnter2D(Collision2D&) override {}
};
class TriggerStayOnly : public Component {
  public:
    void OnTriggerStay2D(Collider2D*) override {}
};
class DerivedRecorder : public ContactRecorder {};

TEST(ContactStayHooksTest, OverridesAreToldFromInheritedDefaults) {
    EXPECT_FALSE(detail::OverridesContactStay<Component>());
    EXPECT_FALSE(detail::OverridesContactStay<EnterOnly>());
    EXPECT_FALSE(detail::OverridesContactStay<Rigidbody2D>());
    EXPECT_TRUE(detail::OverridesContactStay<TriggerStayOnly>());
    EXPECT_TRUE(detail::OverridesContactStay<ContactRecorder>());
    EXPECT_TRUE(detail::OverridesContactStay<DerivedRecorder>());
}

// A ball resting on a floor; the listener is put on the ball's side in the way each case makes
// it, and must hear a Stay at every step after the first touch.
class ContactStayListenersTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        StaticBox("floor", {0, -0.5f}, {10, 1});
    }
    void ExpectStaysEveryStep(const ContactRecorder* log) {
        for (int i = 0; i < 200 && !log->First("Enter"); ++i)
            Step();
        ASSERT_NE(log->First("Enter"), nullptr);
        Step(4);
        EXPECT_EQ(log->Count("Stay"), 4);
    }
};

TEST_F(ContactStayListenersTest, ListenerOnTheBodyObjectHearsItsChildCollider) {
    // The vehicles' layout: the body on the object, the collider on a child.
    GameObject* root = Object("ball", {0, 1});
    root->AddComponent<Rigidbody2D>();
    Object("Collider", {0, 1}, root)->AddComponent<CircleCollider2D>()->set_radius(0.5f);
    ExpectStaysEveryStep(root->AddComponent<ContactRecorder>());
}

TEST_F(ContactStayListenersTest, ListenerMadeByTheRegistryHears) {
    ComponentRegistry::Register<ContactRecorder>("ContactRecorder");
    Rigidbody2D* ball = Ball("ball", {0, 1});
    Component* made =
        ball->gameObject()->AttachComponent(ComponentRegistry::Create("ContactRecorder"));
    ExpectStaysEveryStep(dynamic_cast<ContactRecorder*>(made));
}

TEST_F(ContactStayListenersTest, ListenerAttachedAsAPlainComponentHears) {
    // Its class is not known where it is attached: it is taken to listen.
    Rigidbody2D* ball = Ball("ball", {0, 1});
    std::unique_ptr<Component> recorder = std::make_unique<ContactRecorder>();
    Component* made = ball->gameObject()->AttachComponent(std::move(recorder));
    ExpectStaysEveryStep(dynamic_cast<ContactRecorder*>(made));
}

TEST_F(ContactStayListenersTest, ListenerAddedWhileTouchingHearsFromTheNextStep) {
    Rigidbody2D* ball = Ball("ball", {0, 0.5f});
    Step(3);
    auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
    Step(3);
    EXPECT_EQ(log->Count("Stay"), 3);
}

}  // namespace
}  // namespace platform::testing
