// The runtime's own costs: a scheduler pass, the per-component update overhead, an empty
// game-scene frame and the boot into the game scene. Each comes with a baseline run in the
// same process, so the figures read as ratios.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/World.h"
#include "factory/GameController.h"
#include "framework/LogicScheduler.h"
#include "harness/GameHarness.h"

namespace {

using CommonWorkFlow::LogicScheduler;

// 1,000 pending units of which none is due: one pass looks at each once.
void BM_SchedulerPass1000Pending(benchmark::State& state) {
    LogicScheduler s;
    int frame = 0;
    s.SetFrameSource([&] { return frame; });
    for (int i = 0; i < 1000; ++i)
        s.Schedule([] {}, 1000.0f, "k" + std::to_string(i));
    for (auto _ : state) {
        s.OnLoginLoop(frame);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SchedulerPass1000Pending);

// 1,000 self-rescheduling loops that all fire in the pass (the heaviest real pattern).
void BM_SchedulerPass1000Firing(benchmark::State& state) {
    LogicScheduler s;
    int frame = 0;
    s.SetFrameSource([&] { return frame; });
    std::vector<std::function<void()>> loops(1000);
    for (int i = 0; i < 1000; ++i) {
        std::string key = "k" + std::to_string(i);
        loops[i] = [&, i, key] { s.Schedule(loops[i], 0.01f, key); };
        s.Schedule(loops[i], 0.01f, key);
    }
    for (auto _ : state) {
        ++frame;
        s.OnLoginLoop(frame);
    }
}
BENCHMARK(BM_SchedulerPass1000Firing);

class Ticker : public platform::Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Baseline: the same virtual Update called straight from a vector.
void BM_UpdateBaselineDirectCalls1000(benchmark::State& state) {
    std::vector<std::unique_ptr<Ticker>> t;
    for (int i = 0; i < 1000; ++i)
        t.push_back(std::make_unique<Ticker>());
    std::vector<platform::Component*> raw;
    for (auto& p : t)
        raw.push_back(p.get());
    for (auto _ : state) {
        for (auto* c : raw)
            c->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateBaselineDirectCalls1000);

// The world's update phase over 1,000 live objects with one component each.
void BM_UpdateWorld1000Objects(benchmark::State& state) {
    platform::World::Reset();
    for (int i = 0; i < 1000; ++i)
        platform::GameObject::Create("T")->AddComponent<Ticker>();
    platform::World::Get().RunPendingStarts();
    for (auto _ : state) {
        platform::World::Get().RunUpdate();
        benchmark::ClobberMemory();
    }
    platform::World::Reset();
}
BENCHMARK(BM_UpdateWorld1000Objects);

// A whole frame of the game scene with nothing else in it (no drawing, as headless).
void BM_EmptyGameSceneFrame(benchmark::State& state) {
    GameHarness game;
    game.Boot();
    if (!game.RunUntil([] { return GameController::_instance != nullptr; }, 400)) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    game.Frames(10);
    for (auto _ : state)
        game.Frames(1);
}
BENCHMARK(BM_EmptyGameSceneFrame);

// From nothing to the game scene's first frame, including the 100 frames of the climb.
void BM_BootToGameScene(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game;
        game.Boot();
        game.RunUntil([] { return GameController::_instance != nullptr; }, 400);
    }
}
BENCHMARK(BM_BootToGameScene)->Unit(benchmark::kMillisecond);

// The loading scene's frames alone, so the boot can be read apart from its climb.
void BM_LoadingSceneFrame(benchmark::State& state) {
    GameHarness game;
    game.Boot();
    platform::Engine::Get().Frame(1.0f / 60);
    for (auto _ : state) {
        state.PauseTiming();
        GameHarness fresh;
        fresh.Boot();
        state.ResumeTiming();
        fresh.Frames(50);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_LoadingSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
