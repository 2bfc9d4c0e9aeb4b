/*
 * Runs tweens through engine frames and checks the values they write, when their callbacks fire
 * and what becomes of a tween once it has ended. The fixture adds the process-wide TweenSystem to
 * the engine, and Seconds then drives both in steps of 1/60 s instead of waiting for real time. A
 * tween gets its progress from those frames, so each fixture test starts its tweens first and
 * calls Seconds afterwards. The ease curves are plain functions and are tested without the
 * fixture.
 */
#include <gtest/gtest.h>

#include "anim/Tween.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"

using namespace platform;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        // TweenSystem::Get() is one object shared by all the tests, so tweens left over from an
        // earlier one are killed before it is added to the engine.
        TweenSystem::Get().KillAll();
        Engine::Get().AddSystem(&TweenSystem::Get());
    }
    void TearDown() override {
        TweenSystem::Get().KillAll();
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
    }
    void Seconds(float s) {
        // Rounds to whole frames: 0.25 s is 15 frames and 0.5 s is 30.
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i)
            Engine::Get().Frame(1.0f / 60);
    }
};

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so it relies on Linear being the first ease and InOutBounce the
    // last.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
    // 0.5 cubed is 0.125; OutQuad at the same point is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(Evaluate(Ease::InCubic, 0.5f), 0.125f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_EQ(EaseFromName("InCubic"), Ease::InCubic);
    EXPECT_FALSE(EaseFromName("Wobble").has_value());
}

TEST_F(TweenTest, MovesOverItsDurationAndCallsBackOnce) {
    Transform* t = GameObject::Create("T")->transform();
    int done = 0;
    Tweening::MoveLocal(t, {10, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { ++done; });
    Seconds(0.25f);
    // Half of the 30 frames gives 5; one frame moves x by about 0.33, so the tolerance is just
    // under a frame.
    EXPECT_NEAR(t->localPosition().x, 5, 0.3);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Tweening::MoveLocal(a, {1, 0, 0}, 1)->SetEase(Ease::Linear);
    Tweening::MoveLocal(b, {1, 0, 0}, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    // At scale 2, half a second of frames is a full second for a, which arrives, and still half a
    // second for b.
    Time::set_timeScale(2);
    Seconds(0.5f);
    EXPECT_NEAR(a->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->localPosition().x, 0.5f, 0.03);
}

TEST_F(TweenTest, EndsQuietlyWhenItsObjectGoesAndShakeReturnsHome) {
    GameObject* go = GameObject::Create("Gone");
    int done = 0;
    Tweening::MoveLocal(go->transform(), {3, 0, 0}, 1)->OnComplete([&] { ++done; });
    Destroy(go);
    Seconds(2);
    EXPECT_EQ(done, 0);
    Transform* cam = GameObject::Create("Cam")->transform();
    cam->set_localPosition({0.23f, 1.75f, -10});
    // The first look, after 0.1 s, falls inside the 0.2 s shake; the second, at 0.3 s, comes after
    // its end.
    Tweening::ShakePosition(cam, 0.2f, {0.05f, 0.05f, 0}, 10, 90, true);
    Seconds(0.1f);
    EXPECT_NE(cam->localPosition(), Vec3(0.23f, 1.75f, -10));
    Seconds(0.2f);
    EXPECT_NEAR(cam->localPosition().x, 0.23f, 1e-5);
    EXPECT_NEAR(cam->localPosition().y, 1.75f, 1e-5);
}

// A finished tween that nothing holds is started again for the next one: it must behave as a
// new tween (default ease, no old callback, no old target), and one still held is left alone.
TEST_F(TweenTest, AFinishedTweenNoOneHoldsIsReusedAsNew) {
    float a = 0, b = 0;
    int firstDone = 0;
    // Only a raw pointer is kept: the handle returned by To dies with this statement, which is
    // what leaves the tween free for reuse.
    Tween* first = Tweening::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.1f)
                       .get()
                       ->SetEase(Ease::InCubic)
                       ->SetUpdate(true)
                       ->OnComplete([&] { ++firstDone; });
    Seconds(0.2f);
    ASSERT_EQ(firstDone, 1);
    ASSERT_FLOAT_EQ(a, 1);

    Tween::Ptr second = Tweening::To([&] { return b; }, [&](float v) { b = v; }, 10, 0.5f);
    EXPECT_EQ(second.get(), first) << "the finished tween is used again";
    EXPECT_EQ(second->ease(), kDefaultEase);
    EXPECT_FALSE(second->unscaled());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_FLOAT_EQ(a, 1) << "the old setter is gone";
    EXPECT_EQ(firstDone, 1) << "the old callback is gone";

    // `second` is still held, so the next tween is a new one.
    Tween::Ptr third = Tweening::To([&] { return a; }, [&](float v) { a = v; }, 2, 0.1f);
    // Compared while second is still in scope, so its handle counts as a holder even though that
    // tween has finished.
    EXPECT_NE(third.get(), second.get());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(a, 2);
    EXPECT_FLOAT_EQ(b, 10);
}

}  // namespace
