/*
 * Drives a world through whole frames and checks when component hooks run, how objects nest and
 * are placed, and when routines resume. Recorder components append their hook names to the shared
 * g_calls, which tests compare after a stage and clear where only the next stage matters. The
 * fixture resets world, engine and time before each test, because that state outlives a single
 * test. Where an object may be gone after a frame or an unload, a Ref taken beforehand is asked
 * instead of the raw pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"

using namespace platform;

namespace {

std::vector<std::string> g_calls;

// The tag prefixes each entry, so a Recorder made with "C" logs "C.OnDisable".
class Recorder : public Component {
  public:
    explicit Recorder(std::string t = "R") : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        // Cleared last, so that any hook run by the resets above leaves nothing in the new test's
        // list.
        g_calls.clear();
    }
    void TearDown() override { World::Reset(); }
    // A frame with exactly one physics step.
    void Frame() { Engine::Get().Frame(0.02f); }
};

TEST_F(WorldTest, HooksRunInLifecycleOrder) {
    GameObject* go = GameObject::Create("A");
    // The object is already active, so Awake and OnEnable run inside AddComponent, while Start
    // waits for the next frame.
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    g_calls.clear();
    // Destroy only marks the object: go and r stay valid until the end of the next frame, so the
    // Ref can still be taken from r.
    Destroy(go);
    EXPECT_TRUE(go->IsDestroyRequested());
    Ref<Recorder> ref(r);
    Frame();  // still updated this frame, destroyed at its end
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate",
                                                 "R.OnDisable", "R.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, ActivityIsHierarchical) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("C");
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "C.OnDisable");
    g_calls.clear();
    // The child is already inactive through its parent, so turning off its own flag changes
    // nothing in effect and runs no hook.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(g_calls.empty());  // the child stays off by its own flag
    // With both flags on the child becomes active again, and OnEnable runs at once without a
    // second Awake.
    child->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.OnEnable"}));
}

TEST_F(WorldTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    Frame();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    Frame();
    // Nothing was cleared since the start, so this list also proves that Awake ran once, and only
    // on activation.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start",
                                                 "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(WorldTest, DisabledComponentGetsAwakeButNoStartUntilEnabled) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Awake needs only an active object, while OnEnable and Start need an enabled component too.
    // Disabling it before the first activation tells the two conditions apart.
    r->set_enabled(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake"}));
    g_calls.clear();
    r->set_enabled(true);
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnEnable", "R.Start", "R.FixedUpdate",
                                                 "R.Update", "R.LateUpdate"}));
}

TEST_F(WorldTest, ChildPathsAndSiblingOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    GameObject* a2 = GameObject::Create("A2", root);
    EXPECT_EQ(root->Find("A/B/C"), c);
    EXPECT_EQ(root->transform()->Find("A/B")->gameObject(), b);
    EXPECT_EQ(root->Find("A/X"), nullptr);
    EXPECT_EQ(c->Path(), "Root/A/B/C");
    EXPECT_EQ(a2->GetSiblingIndex(), 1);
    a2->SetAsFirstSibling();
    EXPECT_EQ(root->child(0), a2);
    EXPECT_EQ(GameObject::FindInScenes("Root/A/B/C"), c);
    // Reparenting keeps the world position by default.
    b->transform()->set_position({5, 6, 0});
    a->transform()->set_localPosition({1, 1, 0});
    // B sits at 5, 6 relative to A at the origin. Moving A by 1, 1 carries B along, to x = 5 + 1 =
    // 6.
    EXPECT_FLOAT_EQ(b->transform()->position().x, 6);
    c->SetParent(a2);
    EXPECT_EQ(a2->Find("C"), c);
    EXPECT_EQ(b->childCount(), 0u);
}

TEST_F(WorldTest, WorldPlacementFollowsParents) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p);
    p->transform()->set_localPosition({10, 0, 0});
    p->transform()->set_localEulerAngles({0, 0, 90});
    p->transform()->set_localScale({2, 2, 1});
    c->transform()->set_localPosition({1, 0, 0});
    Vec3 w = c->transform()->position();
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by 10 to (10, 2).
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-4);
    c->transform()->set_position({0, 0, 0});
    // The same steps undone in reverse: (0, 0) less the parent's position is (-10, 0), turned back
    // by 90 degrees it is (0, 10), and halved it is (0, 5).
    EXPECT_NEAR(c->transform()->localPosition().x, 0, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().y, 5, 1e-4);
    // Turning 180 degrees about y mirrors.
    p->transform()->set_localEulerAngles({0, 180, 0});
    c->transform()->set_localPosition({1, 0, 0});
    // The doubled offset of 2 now points the other way, so x = 10 - 2 = 8.
    EXPECT_NEAR(c->transform()->position().x, 8, 1e-4);
}

class Spawner : public Component {
  public:
    void Update() override {
        // The flag keeps later frames from creating another object, which would add its own
        // entries to g_calls.
        if (!spawned) {
            spawned = true;
            GameObject::Create("Spawned")->AddComponent<Recorder>("S");
        }
    }
    bool spawned = false;
};

TEST_F(WorldTest, ObjectMadeDuringUpdateStartsNextFrame) {
    GameObject::Create("Host")->AddComponent<Spawner>();
    Frame();
    // Awake and OnEnable ran during the host's Update, but the new component did not join the rest
    // of that frame, not even for LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"S.Awake", "S.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls.front(), "S.Start");
}

class Stepper : public Component {
  public:
    std::vector<std::string> log;
    // Each entry carries the frame count at which the body was running, so the log shows in which
    // frame every wait ended.
    Routine Steps() {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
        // The inner routine starts at once, and this one goes on in the same frame in which the
        // inner one finishes.
        co_await Inner();
        log.push_back("after-inner@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.09);
        log.push_back("seconds@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        log.push_back("inner@" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame();
        log.push_back("inner-done@" + std::to_string(Time::frameCount()));
    }
};

TEST_F(WorldTest, RoutinesWaitForFramesEndsAndSeconds) {
    auto* s = GameObject::Create("R")->AddComponent<Stepper>();
    s->StartCoroutine(s->Steps());
    for (int i = 0; i < 12; ++i)
        Frame();
    // The body runs up to its first wait inside StartCoroutine, before any frame, hence begin@0. A
    // second wait for the end of a frame means the next frame's end. The 0.09 seconds begin in
    // frame 3 and need five steps of 0.02, since four give only 0.08, so they end in frame 8.
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0", "next@1", "end@1", "end@2", "inner@2",
                                                "inner-done@3", "after-inner@3", "seconds@8"}));
}

TEST_F(WorldTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    GameObject* go = GameObject::Create("R");
    auto* s = go->AddComponent<Stepper>();
    s->StartCoroutine(s->Steps());
    EXPECT_EQ(World::Get().runningRoutineCount(), 1u);
    go->SetActive(false);
    Frame();
    // Only the entry made inside StartCoroutine is there; the frame after the deactivation did not
    // resume the routine.
    EXPECT_EQ(s->log.size(), 1u);
    EXPECT_EQ(World::Get().runningRoutineCount(), 0u);
    go->SetActive(true);
    s->StartCoroutine(s->Steps());
    Destroy(go);
    Frame();
    Frame();
    // The component went with its object, so the world's count is asked and not s->log.
    EXPECT_EQ(World::Get().runningRoutineCount(), 0u);
}

TEST_F(WorldTest, PersistentObjectsSurviveSceneUnload) {
    Scene* first = World::Get().CreateScene("First", 0);
    World::Get().SetActiveScene(first);
    GameObject* keep = GameObject::Create("Keep");
    GameObject* drop = GameObject::Create("Drop");
    DontDestroyOnLoad(keep);
    // Taken before the unload, which leaves drop dangling; a Ref can still be tested afterwards.
    Ref<GameObject> k(keep), d(drop);
    World::Get().UnloadScene(first);
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
}

}  // namespace
