// Export and import of a late-game save (bench/late-game): the export is the code of the
// store's keys; the import is the whole of what the game does when a player imports one
// while it runs (its tables loaded): reading the code, loading every value with the game's
// loaders, the backup of the save it replaces and the transaction that puts the code in place.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/SaveBackups.h"
#include "data/SaveTransfer.h"
#include "late-game/LateGame.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

// The late-game player in a data folder of its own, with the game's tables loaded.
const fs::path& LateGameFolder() {
    static const fs::path dir = [] {
        const late_game::Save& save = late_game::TheSave();
        if (!save.error.empty()) std::abort();
        const fs::path d =
            fs::temp_directory_path() / ("scrapline-bench-save-code-" + std::to_string(::getpid()));
        fs::remove_all(d);
        std::string error;
        if (!late_game::WriteToFolder(save, d, &error)) std::abort();
        Prefs::Open(d / SaveBackups::kDatabaseName);
        GameDataUtils::ResetToInitialValues();
        DBManager db;
        if (!db.StartLoading().ok) std::abort();
        std::atexit([] { fs::remove_all(dir); });
        return d;
    }();
    return dir;
}

void BM_ExportLateGameSave(benchmark::State& state) {
    LateGameFolder();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string code = SaveTransfer::CurrentCode();
        bytes = code.size();
        benchmark::DoNotOptimize(code.data());
    }
    state.counters["code_bytes"] = static_cast<double>(bytes);
}

void BM_ImportLateGameSave(benchmark::State& state) {
    const fs::path& dir = LateGameFolder();
    const std::string code = SaveTransfer::CurrentCode();
    for (auto _ : state) {
        const SaveTransfer::Outcome out = SaveTransfer::Import(code, dir);
        // Each import keeps a backup; the folder keeps the newest ten, as in play.
        if (!out.ok) state.SkipWithError(out.message.c_str());
    }
}

}  // namespace

BENCHMARK(BM_ExportLateGameSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportLateGameSave)->Unit(benchmark::kMillisecond);
