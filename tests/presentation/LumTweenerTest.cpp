/*
 * Plays the tween components on real objects by stepping the engine at sixty frames a second and
 * reading back alpha, angle or position. The tween system is registered with the engine, so a
 * tween moves on only when a frame is run. Tests that start a tween by hand first switch off its
 * start by itself, then call PlayForward and count frames against its duration.
 */
#include <gtest/gtest.h>

#include "Platform.h"
#include "anim/Tween.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"
#include "presentation/LumTweener.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

using namespace platform;

namespace {

class LumTweenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        TweenSystem::Get().KillAll();
        RegisterPlatformTypes();
        Engine::Get().AddSystem(&TweenSystem::Get());
    }
    void TearDown() override {
        // Tweens are dropped before the world is cleared, so that none is left pointing at a
        // destroyed object.
        TweenSystem::Get().KillAll();
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Get().Frame(1.0f / 60);
    }
    // Makes a fade from 0 to 1 over half a second, which is 30 frames. The image is kept in the
    // fixture so that tests can read the alpha the tween writes.
    LumTweenAlpha* Fader(LumTweener::Style style) {
        GameObject* go = GameObject::Create("F", nullptr, true);
        image = go->AddComponent<Image>();
        auto* t = go->AddComponent<LumTweenAlpha>();
        t->IsStartRun = false;
        t->StartAlpha = 0;
        t->EndAlpha = 1;
        t->durtion = 0.5f;
        t->style = style;
        return t;
    }
    Image* image = nullptr;
};

TEST_F(LumTweenerTest, OncePlaysToTheEndAndFiresItsListenersOnce) {
    auto* t = Fader(LumTweener::Style::Once);
    int fired = 0;
    t->OnCompleted.push_back([&] { ++fired; });
    image->color.a = 0.7f;
    t->PlayForward();
    // The start value is written by PlayForward itself: alpha drops from 0.7 to 0 before a frame
    // has run.
    EXPECT_FLOAT_EQ(image->color.a, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    Frames(30);
    EXPECT_EQ(fired, 1);
    // The second run completes as well, but its listener is already gone, so the count stays at 1.
    t->PlayForward();
    Frames(40);
    EXPECT_EQ(fired, 1);  // listeners added at run time go after firing
}

TEST_F(LumTweenerTest, RepeatedlyGoesThereAndBackWithoutFiring) {
    auto* t = Fader(LumTweener::Style::Repeatedly);
    int fired = 0;
    t->OnCompleted.push_back([&] { ++fired; });
    t->PlayForward();
    // Thirty frames take alpha up to 1 and the next 31 bring it back to 0. A round trip does not
    // count as completion.
    Frames(30);
    EXPECT_NEAR(image->color.a, 1, 1e-4);
    Frames(31);
    EXPECT_NEAR(image->color.a, 0, 1e-4);
    EXPECT_EQ(fired, 0);
}

TEST_F(LumTweenerTest, PingPongStartsFromWhereItIs) {
    auto* t = Fader(LumTweener::Style::PingPong);
    // Unlike Once, this style does not jump to StartAlpha: one frame after starting at 0.3, alpha
    // must still be above 0.29.
    image->color.a = 0.3f;
    t->PlayForward();
    Frames(1);
    EXPECT_GT(image->color.a, 0.29f);
    Frames(29);
    EXPECT_NEAR(image->color.a, 1, 1e-4);
    Frames(30);
    // The tolerance is wide because one frame is worth about 1/30 of the range, or 0.033.
    EXPECT_NEAR(image->color.a, 0, 0.05);
}

TEST_F(LumTweenerTest, RotationPlaysForwardOnlyOnceAndSlidesKeepRealTime) {
    GameObject* go = GameObject::Create("R", nullptr, true);
    auto* rot = go->AddComponent<LumTweenLocalRotation>();
    rot->IsStartRun = false;
    rot->To = {0, 0, 90};
    rot->MoveTime = 0.5f;
    rot->PlayForward();
    Frames(40);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90, 1e-3);
    // The angle is put back by hand. If the second PlayForward turned the object again, z would
    // end at 90 instead of 0.
    go->transform()->set_eulerAngles({0, 0, 0});
    rot->PlayForward();
    Frames(40);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0, 1e-3);

    auto* slide = go->AddComponent<LumTweenRectTranPosition>();
    slide->IsStartRun = false;
    slide->Form = {0, 0, 0};
    slide->To = {0, 500, 0};
    slide->MoveTime = 1;
    // At double time scale a slide on scaled time would be at 500 after these frames. Half of a
    // one-second slide on real time is 250.
    Time::set_timeScale(2);
    slide->PlayForward();
    Frames(30);  // half a second of real time
    auto* rt = static_cast<RectTransform*>(go->transform());
    EXPECT_NEAR(rt->anchoredPosition().y, 250, 10);
}

TEST_F(LumTweenerTest, StartingByItselfPlaysOnStart) {
    GameObject* go = GameObject::Create("S", nullptr, true);
    image = go->AddComponent<Image>();
    auto* t = go->AddComponent<LumTweenAlpha>();
    t->StartAlpha = 0.2f;
    t->EndAlpha = 0.8f;
    t->durtion = 0.25f;
    // The fade needs 15 frames, so 30 leave room for the start.
    Frames(30);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    // The flag is used up by the automatic start.
    EXPECT_FALSE(t->IsStartRun);
}

}  // namespace
