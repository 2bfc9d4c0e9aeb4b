// The amount texts against GMP's own decimal conversion of the same numbers, loading every
// table, and one save of a late-game player.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <random>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/LateGamePlayer.h"
#include "resources/Resources.h"
#include "store/Prefs.h"

using platform::BigInteger;
using platform::Prefs;
using G = GameDataUtils;

namespace {

// A number with the given count of decimal digits, the same in every run.
BigInteger Amount(int digits) {
    std::mt19937 rng(static_cast<unsigned>(digits));
    std::string text(1, static_cast<char>('1' + rng() % 9));
    while (static_cast<int>(text.size()) < digits)
        text += static_cast<char>('0' + rng() % 10);
    return *BigInteger::Parse(text);
}

// The shipped tables in a fresh store, for the amount texts' units.
void LoadShippedTables() {
    static bool done = false;
    if (done) return;
    Prefs::UseMemory();
    G::ResetToInitialValues();
    DBManager db;
    if (!db.StartLoading().ok) std::abort();
    done = true;
}

void BM_BigIntegerToString(benchmark::State& state) {
    const BigInteger v = Amount(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(v.ToString());
}

void BM_mpz_get_str(benchmark::State& state) {
    const BigInteger v = Amount(static_cast<int>(state.range(0)));
    std::vector<char> buffer(mpz_sizeinbase(v.raw().get_mpz_t(), 10) + 2);
    for (auto _ : state) {
        mpz_get_str(buffer.data(), 10, v.raw().get_mpz_t());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

void BM_getUnitOnePointString(benchmark::State& state) {
    LoadShippedTables();
    const BigInteger v = Amount(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(G::getUnitOnePointString(v, 1));
}

void BM_getUnitSpaceString(benchmark::State& state) {
    LoadShippedTables();
    const BigInteger v = Amount(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(G::getUnitSpaceString(v, 5));
}

// As at start-up: nothing cached, a new player (the first-run progress is written).
void BM_StartLoading(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Prefs::UseMemory();
        G::ResetToInitialValues();
        platform::Resources::ClearCache();
        DBManager db;
        state.ResumeTiming();
        benchmark::DoNotOptimize(db.StartLoading().ok);
    }
}

// A late-game player's save; with range(0) 1 into a settings file on disk.
void BM_SaveDataLateGame(benchmark::State& state) {
    std::filesystem::path file;
    if (state.range(0) == 1) {
        file = std::filesystem::temp_directory_path() /
               ("scrapline-bench-" + std::to_string(::getpid()) + ".db");
        Prefs::Open(file);
    } else {
        Prefs::UseMemory();
    }
    G::ResetToInitialValues();
    DBManager db;
    if (!db.StartLoading().ok) std::abort();
    MakeLateGamePlayer();
    for (auto _ : state) {
        G::_currentMoney += BigInteger(1);  // each save writes something new
        if (!db.SaveData()) std::abort();
    }
    Prefs::UseMemory();
    if (!file.empty()) {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix, ec);
    }
}

}  // namespace

BENCHMARK(BM_BigIntegerToString)->Arg(10)->Arg(100)->Arg(600);
BENCHMARK(BM_mpz_get_str)->Arg(10)->Arg(100)->Arg(600);
BENCHMARK(BM_getUnitOnePointString)->Arg(10)->Arg(100)->Arg(600);
BENCHMARK(BM_getUnitSpaceString)->Arg(10)->Arg(100)->Arg(600);
BENCHMARK(BM_StartLoading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDataLateGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
