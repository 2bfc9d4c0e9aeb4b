// The whole frame a player sees: logic, physics, the interface and software drawing at
// 540 x 960, with the line full (every kind owned, the fastest spawning) and the vehicle list
// open. The same frame without drawing is the baseline of the same run; the text cache's hit
// rate while the counters tick comes along as a counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Engine.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"
#include "render/RenderSystem.h"
#include "ui/Text.h"
#include "ui/text/TextCache.h"

namespace {

std::size_t BodiesOnTheLine() {
    PoolManager* p = PoolManager::_ins;
    return p ? p->CurrentBallsInWorld0().size() + p->CurrentBallsInWorld1().size() +
                   p->CurrentBallsInWorld2().size()
             : 0;
}

// One full factory for all the benchmarks of this file.
GameHarness& FullLine() {
    static std::unique_ptr<GameHarness> game = [] {
        std::vector<int> kinds;
        for (int k = 0; k < 15; ++k)
            kinds.push_back(k);
        GameHarness::SaveReturningPlayer(kinds, "1" + std::string(30, '0'));
        auto g = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        g->BootToFactory();
        // The shortest wave interval the parts allow.
        GameDataUtils::LoopCreateBallTime = 0.5f;
        MapRoot::_instance->RestCreateball();
        for (int i = 0; i < 60 * 90 && BodiesOnTheLine() < 300; ++i)
            g->Frames(1);
        g->Click("UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/Vehicle/Button_Settings");
        g->Frames(30);
        return g;
    }();
    return *game;
}

void Frames(benchmark::State& state, bool draw) {
    GameHarness& game = FullLine();
    platform::Engine::Get().set_renderThisFrame(draw);
    platform::TextCache& cache = platform::Text::Cache();
    const auto hits0 = cache.hits(), misses0 = cache.misses();
    for (auto _ : state)
        game.Frames(1);
    const auto hits = cache.hits() - hits0, misses = cache.misses() - misses0;
    state.counters["bodies"] = static_cast<double>(BodiesOnTheLine());
    if (draw && game.render()) {
        state.counters["draw_calls"] = game.render()->lastDrawCalls();
        // Pixels written per pixel of the window.
        state.counters["overdraw"] =
            static_cast<double>(game.render()->lastPixelsDrawn()) / (540.0 * 960.0);
    }
    state.counters["text_hit_rate"] =
        hits + misses ? static_cast<double>(hits) / static_cast<double>(hits + misses) : 1.0;
    platform::Engine::Get().set_renderThisFrame(false);
}

void BM_FullLineFrameDrawn(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_FullLineFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

// Baseline: the same frames, not drawn.
void BM_FullLineFrameNotDrawn(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_FullLineFrameNotDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

// The drawing alone, of the same full frame, again and again.
void BM_FullLineDrawingOnly(benchmark::State& state) {
    GameHarness& game = FullLine();
    for (auto _ : state)
        game.render()->Render();
    state.counters["overdraw"] =
        static_cast<double>(game.render()->lastPixelsDrawn()) / (540.0 * 960.0);
}
BENCHMARK(BM_FullLineDrawingOnly)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
