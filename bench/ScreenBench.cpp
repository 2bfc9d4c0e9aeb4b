// The frame a player sees at full load: the late-game line (late-game/LateGame.h) with the
// vehicle list open: logic, physics, the interface, drawing, and the copy into a window
// surface of the kind an X11 window has (32 bits, red, green and blue in the low three bytes),
// which is what a windowed run sends to the screen. Each repetition boots the late-game save
// afresh, lets the line run 20 game seconds, opens the list, and times frames one by one:
// first drawn and copied, then the same number not drawn (the logic alone). At 540 x 960 and
// 1080 x 1920. Figures per repetition; the aggregates give min, median and max of three.
#include <benchmark/benchmark.h>

#include <SDL.h>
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
#include "late-game/LateGame.h"
#include "render/RenderSystem.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"
#include "ui/Text.h"
#include "ui/text/TextCache.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesTimed = 300;
const std::string kVehicleTab =
    "UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/Vehicle/Button_Settings";

std::size_t BodiesOnTheLine() {
    PoolManager* p = PoolManager::_ins;
    return p ? p->CurrentBallsInWorld0().size() + p->CurrentBallsInWorld1().size() +
                   p->CurrentBallsInWorld2().size()
             : 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The late-game line booted afresh, drawn at the size asked, run until it is busy, with the
// vehicle list open.
std::unique_ptr<GameHarness> BusyLineWithList(benchmark::State& state, int width, int height) {
    const late_game::Save& save = late_game::TheSave();
    if (!save.error.empty()) {
        state.SkipWithError(save.error.c_str());
        return nullptr;
    }
    late_game::PutInMemory(save);
    auto game = std::make_unique<GameHarness>(
        GameHarness::Options{.keepPrefs = true, .render = false, .width = width, .height = height});
    if (!game->BootToFactory()) {
        state.SkipWithError("the game did not reach the factory");
        return nullptr;
    }
    game->Frames(60 * 20);
    if (!game->Click(kVehicleTab)) {
        state.SkipWithError("no vehicle tab");
        return nullptr;
    }
    game->Frames(60);
    return game;
}

// Frames one by one: each timed from the start of the frame to the end of the copy.
std::vector<double> TimedFrames(GameHarness& game, bool draw, SDL_Surface* window) {
    platform::Engine::Get().set_renderThisFrame(draw);
    std::vector<double> ms;
    ms.reserve(kFramesTimed);
    for (int i = 0; i < kFramesTimed; ++i) {
        const auto start = Clock::now();
        game.Frames(1);
        if (draw) game.render()->CopyChanged(window);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    platform::Engine::Get().set_renderThisFrame(false);
    return ms;
}

void DrawnFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    SDL_Surface* window =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    for (auto _ : state) {
        auto game = BusyLineWithList(state, width, height);
        if (!game) break;
        // The first drawn frame draws everything; the ones after it are the steady state.
        platform::Engine::Get().set_renderThisFrame(true);
        game->Frames(2);
        game->render()->CopyChanged(window);
        platform::TextCache& cache = platform::Text::Cache();
        const auto hits0 = cache.hits(), misses0 = cache.misses();
        long long redrawn = 0;
        const std::vector<double> drawn = TimedFrames(*game, true, window);
        redrawn = game->render()->composer().pixelsRedrawn();
        const auto hits = cache.hits() - hits0, misses = cache.misses() - misses0;
        const std::vector<double> logic = TimedFrames(*game, false, nullptr);
        state.SetIterationTime(Median(drawn) / 1000);
        state.counters["median_ms"] = Median(drawn);
        state.counters["max_ms"] = *std::max_element(drawn.begin(), drawn.end());
        state.counters["logic_median_ms"] = Median(logic);
        state.counters["bodies"] = static_cast<double>(BodiesOnTheLine());
        state.counters["steps"] = static_cast<double>(game->render()->lastList().size());
        state.counters["redrawn_share"] =
            static_cast<double>(redrawn) / (static_cast<double>(width) * height);
        state.counters["text_hit_rate"] =
            hits + misses ? static_cast<double>(hits) / static_cast<double>(hits + misses) : 1.0;
    }
    SDL_FreeSurface(window);
}

double Smallest(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
double Largest(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

BENCHMARK(DrawnFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Smallest)
    ->ComputeStatistics("max", Largest);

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

// Frames not drawn, with the progress saved into a settings file on disk as often as the game
// ever saves: a save asked for in every frame, so one runs each second (as while a player buys
// and buys). The frames that saved are set against the frames of the same run that did not,
// so the line's own changes from moment to moment do not enter the figure.
void FullLineFrameNotDrawnSavingEverySecond(benchmark::State& state) {
    for (auto _ : state) {
        auto game = BusyLineWithList(state, 540, 960);
        if (!game) break;
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("scrapline-bench-saves-" + std::to_string(::getpid()) + ".db");
        MoveKeys([&]() -> platform::SettingsStore& { return platform::Prefs::Open(file); });
        ProgressAutoSave* saver = ProgressAutoSave::_instance;
        if (!saver) {
            state.SkipWithError("no autosave in the game scene");
            break;
        }
        std::vector<double> saving, plain;
        for (int i = 0; i < 600; ++i) {
            ProgressAutoSave::RequestSave();
            const int before = saver->savesMade();
            const auto start = Clock::now();
            game->Frames(1);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            (saver->savesMade() != before ? saving : plain).push_back(ms);
        }
        state.SetIterationTime(Median(plain) / 1000);
        state.counters["saves"] = static_cast<double>(saving.size());
        state.counters["failed_saves"] = saver->savesFailed();
        state.counters["median_ms_saving_frame"] = Median(saving);
        state.counters["median_ms_other_frames"] = Median(plain);
        MoveKeys([]() -> platform::SettingsStore& {
            platform::Prefs::UseMemory();
            return *platform::Prefs::store();
        });
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix, ec);
    }
}
BENCHMARK(FullLineFrameNotDrawnSavingEverySecond)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
