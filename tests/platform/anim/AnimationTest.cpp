/*
 * Checks clip playback, speed-controlled animator states and particle bursts by stepping the
 * engine in fixed frames of 1/60 second, so each expected value follows from a frame count. The
 * fixture writes a small clip to a temporary folder, points the resource root at it and builds
 * objects whose names match the clip's curve paths. Engine, world, time and resource root are
 * shared state, so they are reset around the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform.h"
#include "anim/Animation.h"
#include "anim/AnimationClip.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"
#include "render/ParticleSystem.h"
#include "resources/Resources.h"
#include "ui/Image.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Stores the frame number with each event name, so a failure shows when the event fired.
class Listener : public Component {
  public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const std::string& f) override {
        calls.push_back(f + "@" + std::to_string(Time::frameCount()));
    }
};

class AnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("scrapline-anim-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Animations");
        // With slope 10 at both keys the height is a straight line, y = 10 * t, so 0.5 s gives 5.
        std::ofstream(dir / "Animations" / "rise.json") << R"({
          "name": "rise", "length": 1.0,
          "curves": [{"path": "Child", "property": "position.y",
                      "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]},
                     {"path": "", "property": "alpha", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                     {"path": "Flag", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
          "events": [{"time": 0.5, "function": "Half"}, {"time": 1.0, "function": "End"}]})";
        Resources::SetRoot(dir);
        RegisterPlatformTypes();
        root = GameObject::Create("Root", nullptr, true);
        GameObject::Create("Child", root);
        // Starts inactive, so that finding it active later proves the curve switched it on at 0.5.
        GameObject::Create("Flag", root)->SetActive(false);
        root->AddComponent<Image>();
        listener = root->AddComponent<Listener>();
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
        // The root must not keep pointing at the folder that is deleted next.
        Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
        fs::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Get().Frame(1.0f / 60);
    }
    fs::path dir;
    GameObject* root = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimationTest, ClipDrivesPropertiesAndFiresEventsOnce) {
    auto* anim = root->AddComponent<Animation>();
    anim->clips.push_back(Resources::Load<AnimationClip>("Animations/rise"));
    ASSERT_TRUE(anim->Play("rise"));
    Frames(30);
    EXPECT_NEAR(root->Find("Child")->transform()->localPosition().y, 5, 0.2);
    EXPECT_NEAR(root->GetComponent<Image>()->color.a, 0.5f, 0.02);
    EXPECT_TRUE(root->Find("Flag")->activeSelf());
    // 30 + 40 frames are about 1.17 s, past the clip's length of 1.
    Frames(40);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(root->Find("Child")->transform()->localPosition().y, 10);
    ASSERT_EQ(listener->calls.size(), 2u);
    // Only the start of the entry is compared, because the frame number follows the @.
    EXPECT_EQ(listener->calls[0].rfind("Half@", 0), 0u);
    EXPECT_EQ(listener->calls[1].rfind("End@", 0), 0u);
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(AnimationTest, AnimatorSpeedParameterPlaysForwardBackwardOrHolds) {
    auto* animator = root->AddComponent<Animator>();
    animator->states.push_back(
        {"rise", Resources::Load<AnimationClip>("Animations/rise"), 1, "snSpeed"});
    animator->SetFloat("snSpeed", 0);
    animator->Play("rise", 0, 0.5f);
    Frames(10);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4);  // speed 0 holds
    animator->SetFloat("snSpeed", -1);
    // 15 frames backward are 0.25 s, taking 0.5 down to 0.25.
    Frames(15);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 0.02);
    animator->SetFloat("snSpeed", 1);
    // A step of zero applies the pose without moving time, so y is 10 * 0.25 = 2.5.
    animator->StepBy(0);
    EXPECT_NEAR(root->Find("Child")->transform()->localPosition().y, 2.5f, 0.3);
}

TEST(ParticleSystemTest, BurstLivesItsLifetimeAndIsGone) {
    World::Reset();
    Engine::Get().Reset();
    Time::Reset();
    auto* ps = GameObject::Create("Boom")->AddComponent<ParticleSystem>();
    ps->burstCount = 12;
    ps->duration = 0.2f;
    // Equal bounds give all particles the same lifetime.
    ps->startLifetime = {0.5f, 0.5f};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);
    // 20 frames are 0.33 s: the 0.2 s duration is over, but the particles live for 0.5 s. The next
    // 20 reach 0.67 s.
    for (int i = 0; i < 20; ++i)
        Engine::Get().Frame(1.0f / 60);
    EXPECT_EQ(ps->particleCount(), 12);
    for (int i = 0; i < 20; ++i)
        Engine::Get().Frame(1.0f / 60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    World::Reset();
}

}  // namespace
