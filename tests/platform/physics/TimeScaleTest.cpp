#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestSupport.h"

namespace platform::testing {
namespace {

// Writes down the ball's height before every physics step.
class PathRecorder : public Component {
  public:
    std::vector<float>* path = nullptr;
    void FixedUpdate() override { path->push_back(GetComponent<Rigidbody2D>()->position().y); }
};

class TimeScaleTest : public PhysicsTest {
  protected:
    // A ball bouncing on a floor, followed for `gameSeconds` of game time in 60 Hz frames.
    std::vector<float> Path(float timeScale, double gameSeconds) {
        TearDown();
        SetUp();
        Time::set_timeScale(timeScale);
        StaticBox("floor", {0, -0.5f}, {10, 1});
        Rigidbody2D* ball = Ball("ball", {0, 3});
        ball->set_drag(0.2f);
        ball->GetComponent<Collider2D>()->set_sharedMaterial({0.4f, 0.6f});
        std::vector<float> path;
        ball->gameObject()->AddComponent<PathRecorder>()->path = &path;
        for (int frame = 0; frame < 10000 && Time::time() < gameSeconds; ++frame)
            Engine::Get().Frame(1.0f / 60);
        return path;
    }
};

TEST_F(TimeScaleTest, EveryTimeScaleFollowsTheSamePathPerGameSecond) {
    const std::vector<float> reference = Path(1, 2.0);
    ASSERT_GE(reference.size(), 99u);  // 2 s of 0.02 s steps
    ASSERT_LE(reference.size(), 101u);
    for (float scale : {0.5f, 2.0f, 3.0f, 7.0f}) {
        std::vector<float> path = Path(scale, 2.0);
        // The last frame may run over 2 s by up to one frame of game time.
        const double stepsPerFrame = scale / 60.0 / 0.02;
        EXPECT_NEAR(static_cast<double>(path.size()), static_cast<double>(reference.size()),
                    stepsPerFrame + 1)
            << "scale " << scale;
        std::size_t n = std::min(path.size(), reference.size());
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(path[i], reference[i]) << "scale " << scale << ", step " << i;
    }
}

TEST_F(TimeScaleTest, ZeroTimeScaleHoldsEverything) {
    Time::set_timeScale(0);
    Rigidbody2D* ball = Ball("ball", {0, 3});
    for (int i = 0; i < 30; ++i)
        Engine::Get().Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(Y(ball), 3);
    EXPECT_EQ(physics->stepCount(), 0);
}

}  // namespace
}  // namespace platform::testing
