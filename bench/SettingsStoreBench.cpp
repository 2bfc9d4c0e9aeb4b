// One Save() of a progress save as the game writes it: five keys of 10 KB each, all changed
// since the last save, committed to a real file (in $TMPDIR or /tmp) with a synced log.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

void SaveFiveTenKilobyteKeys(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "settings-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        platform::SettingsStore store(fs::path(folder) / "settings.db");
        if (!store.IsPersistent()) {
            state.SkipWithError(store.LastError().c_str());
            return;
        }
        const std::array<const char*, 5> keys{"progress", "levels", "parts", "buffs",
                                              "achievements"};
        std::string value(10 * 1024, 'v');
        long generation = 0;
        for (auto _ : state) {
            std::string stamp = std::to_string(++generation);
            value.replace(0, stamp.size(), stamp);
            for (const char* key : keys)
                store.SetString(key, value);
            if (!store.Save()) state.SkipWithError(store.LastError().c_str());
        }
        state.SetBytesProcessed(state.iterations() * 5 * static_cast<long>(value.size()));
    }
    fs::remove_all(folder);
}

BENCHMARK(SaveFiveTenKilobyteKeys)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
