// The production line under full load: every vehicle kind owned and the output efficiency at
// its top level, so that a wave of all kinds drops as often as the parts allow. Each boot runs
// the line until about 300 bodies move on it, then measures a short stretch:
//   - one whole frame of the game (Engine::Frame: the physics steps and every component's
//     updates) against a bare b2World stepping a copy of the game's bodies (the same shapes,
//     placements, velocities, masses and static colliders) in the same run, its crusher teeth
//     and press plates moved step by step as the game moved them;
//   - how many game seconds a headless run without pacing gets through per wall second;
//   - the heap allocations of a frame, counted at the allocator (AllocationCounter.h: Box2D,
//     GMP and the standard library alike); frames that saved the progress are told apart.
// A last benchmark tells whether the line settles at that load or keeps filling up.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocationCounter.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "factory/ProgressAutoSave.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"
#include "late-game/LateGame.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
// The load measured: about this many moving bodies on the line.
constexpr int kTargetBodies = 300;
// Should the line settle below the target, it is measured after this much game time.
constexpr int kFillUpLimitFrames = 60 * 120;
// Frames measured per boot. The line may still be filling up at the target (it does with the
// shipped scene), so a boot is measured only briefly and the game is booted again.
constexpr int kFramesPerBoot = 120;
constexpr int kBoots = 8;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

b2World& GameWorld() {
    return platform::PhysicsWorld::current()->box2d();
}

// Bodies taking part in the simulation that are not static: the vehicles and pieces on the
// line, the press plates and the crusher's teeth.
int MovingBodies() {
    int n = 0;
    for (const b2Body* b = GameWorld().GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled() && b->GetType() != b2_staticBody) ++n;
    return n;
}

std::size_t PoolObjectsMade() {
    return PoolManager::_ins ? PoolManager::_ins->createdCount() : 0;
}

void Frame() {
    platform::Engine::Get().Frame(kFrame);
}

// The whole game booted headless from the late-game save (late-game/LateGame.h: every vehicle
// kind owned, every machine part at its top), loaded afresh for each repetition so that no
// repetition starts from a line another one has drained or filled.
class FullLine {
  public:
    FullLine() {
        const late_game::Save& save = late_game::TheSave();
        if (!save.error.empty()) {
            error_ = save.error;
            return;
        }
        late_game::PutInMemory(save);
        game_ = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        if (!game_->BootToFactory()) {
            error_ = "the game did not reach the factory";
            return;
        }
        spawnInterval_ = GameDataUtils::LoopCreateBallTime;
    }

    const std::string& error() const { return error_; }
    float spawnInterval() const { return spawnInterval_; }

    // Runs the line until it holds the target load, or as long as the limit if it settles below.
    void FillUp(int target = kTargetBodies) {
        for (int i = 0; i < kFillUpLimitFrames && MovingBodies() < target; ++i)
            Frame();
    }

  private:
    std::unique_ptr<GameHarness> game_;
    std::string error_;
    float spawnInterval_ = 0;
};

// A plain Box2D world holding a copy of another one. The game filters contacts by the objects'
// layers; the copy gives each layer in use a category bit of its own, so plain Box2D filter
// bits let exactly the same pairs touch without any callback.
//
// The game places its teeth and press plates anew before every step (they follow the saw's
// and the press's motion), which wakes what touches them; a copy whose teeth stood still
// would let the piles fall asleep and compare different work. So the copy records where the
// game's bodies that are not dynamic stood in each step and, before its own step of the same
// number, places its copies there the same way: the bodies they touch woken, then moved. It
// steps with continuous collision where the game's step had it.
class BareCopy {
  public:
    explicit BareCopy(const platform::PhysicsWorld& owner) : world_(owner.box2d().GetGravity()) {
        world_.SetContinuousPhysics(owner.box2d().GetContinuousPhysics());
        std::map<int, int> bitOfLayer;
        for (const b2Body* b = owner.box2d().GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                bitOfLayer.emplace(LayerOf(owner, f), 0);
        if (bitOfLayer.size() > 16) {
            error_ = "more layers in use than Box2D has filter bits";
            return;
        }
        int bit = 0;
        for (auto& [layer, b] : bitOfLayer)
            b = bit++;
        for (const auto& [layer, b] : bitOfLayer) {
            std::uint16_t mask = 0;
            for (const auto& [other, ob] : bitOfLayer)
                if (platform::Physics2D::LayersCollide(layer, other))
                    mask = static_cast<std::uint16_t>(mask | (1u << ob));
            filters_[layer] = {static_cast<std::uint16_t>(1u << b), mask};
        }
        for (const b2Body* b = owner.box2d().GetBodyList(); b; b = b->GetNext())
            CopyBody(*b, owner);
        // Its contacts are found once, as the game's already are.
        Step();
    }
    const std::string& error() const { return error_; }

    // Notes where the game's placed bodies stand after one of its steps (outside any timing).
    void RecordPlacements(const b2World& game) {
        continuous_.push_back(game.GetContinuousPhysics());
        std::vector<Placement>& step = steps_.emplace_back();
        for (const b2Body* b = game.GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() == b2_dynamicBody) continue;
            auto copy = copyOf_.find(b);
            if (copy != copyOf_.end()) step.push_back({copy->second, b->GetTransform()});
        }
    }

    // One step as the game's physics world takes it: the placed bodies moved to where the game
    // had them in its step of the same number, then Box2D's step.
    void Step() {
        if (next_ < steps_.size()) {
            for (const Placement& p : steps_[next_])
                Place(*p.body, p.at);
            world_.SetContinuousPhysics(continuous_[next_]);
            ++next_;
        }
        world_.Step(platform::Time::fixedDeltaTime(), 8, 3);
    }

  private:
    struct Filter {
        std::uint16_t category = 1, mask = 0xffff;
    };
    struct Placement {
        b2Body* body;
        b2Transform at;
    };

    // As the game's physics world moves a body its code placed: what it touches is woken
    // first, then it is moved and woken.
    static void Place(b2Body& body, const b2Transform& at) {
        const b2Transform& now = body.GetTransform();
        if (now.p.x == at.p.x && now.p.y == at.p.y && now.q.s == at.q.s && now.q.c == at.q.c)
            return;
        for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
            if (e->contact->IsTouching() && e->other->GetType() != b2_staticBody)
                e->other->SetAwake(true);
        body.SetTransform(at.p, at.q.GetAngle());
        if (body.GetType() != b2_staticBody) body.SetAwake(true);
    }

    static int LayerOf(const platform::PhysicsWorld& owner, const b2Fixture* f) {
        const platform::Collider2D* c = owner.ColliderOf(f);
        return c && c->gameObject() ? c->gameObject()->layer() : 0;
    }

    void CopyBody(const b2Body& from, const platform::PhysicsWorld& owner) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.angularVelocity = from.GetAngularVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.angularDamping = from.GetAngularDamping();
        def.gravityScale = from.GetGravityScale();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.allowSleep = from.IsSleepingAllowed();
        def.awake = from.IsAwake();
        def.enabled = from.IsEnabled();
        b2Body* to = world_.CreateBody(&def);
        if (from.GetType() != b2_dynamicBody) copyOf_.emplace(&from, to);
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            const Filter& filter = filters_[LayerOf(owner, f)];
            fd.filter.categoryBits = filter.category;
            fd.filter.maskBits = filter.mask;
            to->CreateFixture(&fd);
        }
        if (from.GetType() == b2_dynamicBody) {
            b2MassData md;
            from.GetMassData(&md);
            to->SetMassData(&md);
        }
    }

    b2World world_;
    std::map<int, Filter> filters_;
    std::unordered_map<const b2Body*, b2Body*> copyOf_;  // the game's placed bodies' copies
    std::vector<std::vector<Placement>> steps_;          // where they stood, step by step
    std::vector<bool> continuous_;                       // and whether the step was continuous
    std::size_t next_ = 0;
    std::string error_;
};

// Fills the booted line up; false, with the benchmark skipped, when the game did not boot.
bool Filled(benchmark::State& state, FullLine& line) {
    if (!line.error().empty()) {
        state.SkipWithError(line.error().c_str());
        return false;
    }
    line.FillUp();
    return true;
}

// One whole frame against the bare step. Each round copies the game's world, runs a stretch of
// game frames, then steps the copy as many times as those frames stepped the physics: the
// same simulated time from the same start. Rounds alternate whole, so each world runs with its
// own data in the caches.
void FullLineFrameVsBareStep(benchmark::State& state) {
    constexpr int kFramesPerRound = 30;
    double gameSeconds = 0, bareSeconds = 0, bodies = 0;
    std::int64_t frames = 0, steps = 0, rounds = 0;
    float spawnInterval = 0;
    for (auto _ : state) {
        FullLine line;
        if (!Filled(state, line)) return;
        spawnInterval = line.spawnInterval();
        double bootSeconds = 0;
        for (int done = 0; done < kFramesPerBoot; done += kFramesPerRound) {
            const platform::PhysicsWorld& physics = *platform::PhysicsWorld::current();
            BareCopy bare(physics);
            if (!bare.error().empty()) {
                state.SkipWithError(bare.error().c_str());
                return;
            }
            bodies += MovingBodies();
            std::int64_t stepsBefore = physics.stepCount();
            Clock::duration game{};
            for (int i = 0; i < kFramesPerRound; ++i) {
                const std::int64_t before = physics.stepCount();
                auto t0 = Clock::now();
                Frame();
                game += Clock::now() - t0;
                // At 60 frames a second a frame takes at most one step of 50 a second.
                for (std::int64_t s = before; s < physics.stepCount(); ++s)
                    bare.RecordPlacements(physics.box2d());
            }
            std::int64_t roundSteps = physics.stepCount() - stepsBefore;
            auto t1 = Clock::now();
            for (std::int64_t i = 0; i < roundSteps; ++i)
                bare.Step();
            auto t2 = Clock::now();
            gameSeconds += Seconds(game);
            bareSeconds += Seconds(t2 - t1);
            bootSeconds += Seconds(game);
            frames += kFramesPerRound;
            steps += roundSteps;
            ++rounds;
        }
        state.SetIterationTime(bootSeconds);
    }
    state.counters["frame_us"] = gameSeconds / static_cast<double>(frames) * 1e6;
    state.counters["game_us_per_step"] = gameSeconds / static_cast<double>(steps) * 1e6;
    state.counters["bare_us_per_step"] = bareSeconds / static_cast<double>(steps) * 1e6;
    // The same simulated time in both worlds.
    state.counters["ratio"] = gameSeconds / bareSeconds;
    // One frame against one bare step (at 60 frames a second, 5 frames in 6 run a step).
    state.counters["frame_per_bare_step"] =
        (gameSeconds / static_cast<double>(frames)) / (bareSeconds / static_cast<double>(steps));
    state.counters["moving_bodies"] = bodies / static_cast<double>(rounds);
    state.counters["spawn_interval_s"] = spawnInterval;
}

BENCHMARK(FullLineFrameVsBareStep)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kBoots)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(false);

// Headless fast-forward at that load: frames back to back with nothing drawn, as a
// --headless --fast run makes them.
void FullLineFastForward(benchmark::State& state) {
    double wall = 0, bodies = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        FullLine line;
        if (!Filled(state, line)) return;
        bodies += MovingBodies();
        auto t0 = Clock::now();
        for (int i = 0; i < kFramesPerBoot; ++i)
            Frame();
        double took = Seconds(Clock::now() - t0);
        wall += took;
        frames += kFramesPerBoot;
        state.SetIterationTime(took);
    }
    state.counters["game_s_per_wall_s"] = static_cast<double>(frames) * kFrame / wall;
    state.counters["moving_bodies"] = bodies / static_cast<double>(state.iterations());
}

BENCHMARK(FullLineFastForward)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kBoots);

// Heap allocations per frame at that load. Frames in which a pool had to make objects (the
// line holding more than the pools were made with) and frames in which the progress was saved
// (at most once a second) are told apart from the others, the steady state.
void FullLineAllocationsPerFrame(benchmark::State& state) {
    std::int64_t frames = 0, allocations = 0, worst = 0, growFrames = 0, growAllocations = 0;
    std::int64_t saveFrames = 0, saveAllocations = 0;
    std::size_t made = 0;
    for (auto _ : state) {
        FullLine line;
        if (!Filled(state, line)) return;
        // The frames after the fill-up have seen everything once: every list and cache has
        // had the chance to grow to its size.
        for (int i = 0; i < 60; ++i)
            Frame();
        const ProgressAutoSave* saver = ProgressAutoSave::_instance;
        for (int i = 0; i < kFramesPerBoot; ++i) {
            std::size_t poolBefore = PoolObjectsMade();
            const int savesBefore = saver ? saver->savesMade() : 0;
            std::int64_t before = bench::AllocationCount();
            Frame();
            std::int64_t n = bench::AllocationCount() - before;
            if (PoolObjectsMade() != poolBefore) {
                made += PoolObjectsMade() - poolBefore;
                ++growFrames;
                growAllocations += n;
            } else if (saver && saver->savesMade() != savesBefore) {
                ++saveFrames;
                saveAllocations += n;
            } else {
                allocations += n;
                worst = std::max(worst, n);
            }
            ++frames;
        }
    }
    const auto plain = static_cast<double>(frames - growFrames - saveFrames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations + growAllocations + saveAllocations) /
        static_cast<double>(frames);
    state.counters["allocs_per_steady_frame"] =
        plain > 0 ? static_cast<double>(allocations) / plain : 0;
    state.counters["most_in_a_steady_frame"] = static_cast<double>(worst);
    state.counters["frames_that_saved"] = static_cast<double>(saveFrames);
    state.counters["pool_objects_made_per_frame"] =
        static_cast<double>(made) / static_cast<double>(frames);
}

// How a frame's cost grows with the load: the line filled to about 50, 100, 200 and 300 moving
// bodies (the argument), then a stretch of frames timed.
void FullLineFrameByBodies(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    double wall = 0, bodies = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        FullLine line;
        if (!line.error().empty()) {
            state.SkipWithError(line.error().c_str());
            return;
        }
        line.FillUp(target);
        bodies += MovingBodies();
        auto t0 = Clock::now();
        for (int i = 0; i < kFramesPerBoot; ++i)
            Frame();
        const double took = Seconds(Clock::now() - t0);
        wall += took;
        frames += kFramesPerBoot;
        state.SetIterationTime(took);
    }
    state.counters["frame_us"] = wall / static_cast<double>(frames) * 1e6;
    state.counters["moving_bodies"] = bodies / static_cast<double>(state.iterations());
}

BENCHMARK(FullLineFrameByBodies)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);

BENCHMARK(FullLineAllocationsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Whether the line settles at all: the moving bodies and the objects the pools have made after
// 30 and 60 game seconds of the same load (a line that keeps filling up gets slow, so no more).
void FullLineSettles(benchmark::State& state) {
    for (auto _ : state) {
        FullLine line;
        if (!line.error().empty()) {
            state.SkipWithError(line.error().c_str());
            return;
        }
        for (int at = 30; at <= 60; at += 30) {
            for (int i = 0; i < 60 * 30; ++i)
                Frame();
            state.counters["bodies_at_" + std::to_string(at) + "s"] = MovingBodies();
            state.counters["pool_made_at_" + std::to_string(at) + "s"] =
                static_cast<double>(PoolObjectsMade());
        }
    }
}

BENCHMARK(FullLineSettles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
