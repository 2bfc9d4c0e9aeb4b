// The physics layer's cost over Box2D alone: 300 balls falling into a bin of static edges,
// stepped through the engine's frame loop with Rigidbody2D / CircleCollider2D / EdgeCollider2D
// components, against a bare b2World with the same bodies stepped in the same run. Each
// round drops the balls from the same start and follows them for 5 s (250 steps) as they fall,
// collide and pile up. Reported per step: both times, their ratio, and the heap allocations of
// one engine frame once the round has been run before (counted by AllocationCounter.h).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"
#include "physics/Collider2D.h"
#include "physics/EdgeCollider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kBalls = 300;
constexpr int kStepsPerRound = 250;
constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;

Vec2 StartOf(int i) {
    // 20 across, 15 high, a little staggered so the pile does not stack in columns.
    int col = i % 20, row = i / 20;
    return {-5.7f + 0.6f * static_cast<float>(col) + 0.1f * static_cast<float>(row % 2),
            2 + 0.6f * static_cast<float>(row)};
}

// The bin: a floor with two sloped sides and two walls.
const std::vector<std::vector<Vec2>>& Edges() {
    static const std::vector<std::vector<Vec2>> edges{
        {{-8, 12}, {-8, -3}, {-3, -5}, {3, -5}, {8, -3}, {8, 12}},
        {{-8, 6}, {-6, 5}},
        {{8, 6}, {6, 5}},
    };
    return edges;
}

class EngineScene {
  public:
    EngineScene() {
        World::Reset();
        Engine::Get().Reset();
        Time::Reset();
        Physics2D::ResetSettings();
        physics_ = std::make_unique<PhysicsWorld>();
        Engine::Get().AddSystem(physics_.get());
        GameObject* bin = GameObject::Create("bin");
        for (const auto& line : Edges())
            bin->AddComponent<EdgeCollider2D>()->set_points(line);
        for (int i = 0; i < kBalls; ++i) {
            GameObject* go = GameObject::Create("ball");
            Vec2 p = StartOf(i);
            go->transform()->set_position({p.x, p.y, 0});
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->set_useAutoMass(true);  // the same mass as the bare world's bodies
            go->AddComponent<CircleCollider2D>()->set_radius(kRadius);
            balls_.push_back(rb);
        }
    }
    ~EngineScene() {
        World::Reset();
        Engine::Get().Reset();
        physics_.reset();
    }
    void Restart() {
        for (int i = 0; i < kBalls; ++i) {
            balls_[i]->set_position(StartOf(i));
            balls_[i]->set_rotation(0);
            balls_[i]->set_velocity({0, 0});
            balls_[i]->set_angularVelocity(0);
        }
    }
    static void Frame() { Engine::Get().Frame(kStep); }

  private:
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<Rigidbody2D*> balls_;
};

class BareScene {
  public:
    BareScene() : world_(b2Vec2(0, -9.81f)) {
        b2BodyDef binDef;
        b2Body* bin = world_.CreateBody(&binDef);
        for (const auto& line : Edges())
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided({line[i].x, line[i].y}, {line[i + 1].x, line[i + 1].y});
                b2FixtureDef fd;
                fd.shape = &edge;
                fd.friction = 0.4f;
                bin->CreateFixture(&fd);
            }
        for (int i = 0; i < kBalls; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {StartOf(i).x, StartOf(i).y};
            def.angularDamping = 0.05f;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            balls_.push_back(body);
        }
    }
    void Restart() {
        for (int i = 0; i < kBalls; ++i) {
            balls_[i]->SetTransform({StartOf(i).x, StartOf(i).y}, 0);
            balls_[i]->SetLinearVelocity({0, 0});
            balls_[i]->SetAngularVelocity(0);
            balls_[i]->SetAwake(true);
        }
    }
    void Step() { world_.Step(kStep, 8, 3); }

  private:
    b2World world_;
    std::vector<b2Body*> balls_;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void FallingBallsEngineVsBareBox2D(benchmark::State& state) {
    EngineScene engine;
    BareScene bare;
    // A few rounds first, so that every list has grown to its size.
    for (int round = 0; round < 4; ++round) {
        engine.Restart();
        bare.Restart();
        for (int i = 0; i < kStepsPerRound; ++i) {
            EngineScene::Frame();
            bare.Step();
        }
    }
    double engineSeconds = 0, bareSeconds = 0;
    std::int64_t steps = 0, allocations = 0;
    for (auto _ : state) {
        engine.Restart();
        bare.Restart();
        // Rounds alternate whole, so that each world runs with its own data in the caches.
        std::int64_t before = bench::AllocationCount();
        auto t0 = Clock::now();
        for (int i = 0; i < kStepsPerRound; ++i)
            EngineScene::Frame();
        auto t1 = Clock::now();
        allocations += bench::AllocationCount() - before;
        for (int i = 0; i < kStepsPerRound; ++i)
            bare.Step();
        auto t2 = Clock::now();
        engineSeconds += Seconds(t1 - t0);
        bareSeconds += Seconds(t2 - t1);
        steps += kStepsPerRound;
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double n = static_cast<double>(steps);
    state.counters["engine_us_per_step"] = engineSeconds / n * 1e6;
    state.counters["bare_us_per_step"] = bareSeconds / n * 1e6;
    state.counters["ratio"] = engineSeconds / bareSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
}

BENCHMARK(FallingBallsEngineVsBareBox2D)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(false);

// The frame loop alone, for comparison: what the engine's frame costs with no physics in it.
void EmptyFrameAllocations(benchmark::State& state) {
    World::Reset();
    Engine::Get().Reset();
    Time::Reset();
    for (int i = 0; i < 10; ++i)
        Engine::Get().Frame(kStep);
    std::int64_t before = bench::AllocationCount(), frames = 0;
    for (auto _ : state) {
        Engine::Get().Frame(kStep);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

BENCHMARK(EmptyFrameAllocations);

}  // namespace
