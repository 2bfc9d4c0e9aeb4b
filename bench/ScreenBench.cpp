// The whole frame a player sees: logic, physics, the interface and software drawing at
// 540 x 960, with the line full (every kind owned, the fastest spawning) and the vehicle list
// open. The same frame without drawing is the baseline of the same run; the text cache's hit
// rate while the counters tick comes along as a counter.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "factory/ProgressAutoSave.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"
#include "render/RenderSystem.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"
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

// Frames one by one, keeping the slowest; `beforeEach` runs outside the timing.
template <class F>
double TimedFrames(benchmark::State& state, GameHarness& game, F beforeEach) {
    double slowest = 0;
    for (auto _ : state) {
        beforeEach();
        const auto start = std::chrono::steady_clock::now();
        game.Frames(1);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    return slowest;
}

void Frames(benchmark::State& state, bool draw) {
    GameHarness& game = FullLine();
    platform::Engine::Get().set_renderThisFrame(draw);
    platform::TextCache& cache = platform::Text::Cache();
    const auto hits0 = cache.hits(), misses0 = cache.misses();
    state.counters["slowest_ms"] = TimedFrames(state, game, [] {});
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

// The settings store's keys moved into another store (a file, or memory again).
void MoveKeys(const std::function<platform::SettingsStore&()>& open) {
    std::map<std::string, std::string> texts;
    std::map<std::string, float> numbers;
    for (const std::string& key : platform::Prefs::Keys()) {
        std::string text = platform::Prefs::GetString(key);
        if (text.empty())
            numbers[key] = platform::Prefs::GetFloat(key);
        else
            texts[key] = text;
    }
    platform::SettingsStore& store = open();
    for (const auto& [key, value] : texts)
        store.SetString(key, value);
    for (const auto& [key, value] : numbers)
        store.SetFloat(key, value);
    store.Save();
}

// The same frames, not drawn, with the progress saved into a settings file on disk as often
// as the game ever saves: a save asked for in every frame, so one runs each second (as while
// a player buys and buys). The frames that saved are set against the frames of the same run
// that did not, so the line's own changes from moment to moment do not enter the figure.
void BM_FullLineFrameNotDrawnSavingEverySecond(benchmark::State& state) {
    GameHarness& game = FullLine();
    platform::Engine::Get().set_renderThisFrame(false);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("scrapline-bench-saves-" + std::to_string(::getpid()) + ".db");
    MoveKeys([&]() -> platform::SettingsStore& { return platform::Prefs::Open(file); });
    ProgressAutoSave* saver = ProgressAutoSave::_instance;
    if (!saver) {
        state.SkipWithError("no autosave in the game scene");
        return;
    }
    std::vector<double> saving, plain;
    for (auto _ : state) {
        ProgressAutoSave::RequestSave();
        const int before = saver->savesMade();
        const auto start = std::chrono::steady_clock::now();
        game.Frames(1);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        (saver->savesMade() != before ? saving : plain).push_back(ms);
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["saves"] = static_cast<double>(saving.size());
    state.counters["failed_saves"] = saver->savesFailed();
    state.counters["median_ms_saving_frame"] = median(saving);
    state.counters["median_ms_other_frames"] = median(plain);
    state.counters["bodies"] = static_cast<double>(BodiesOnTheLine());
    MoveKeys([]() -> platform::SettingsStore& {
        platform::Prefs::UseMemory();
        return *platform::Prefs::store();
    });
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix, ec);
}
BENCHMARK(BM_FullLineFrameNotDrawnSavingEverySecond)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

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
