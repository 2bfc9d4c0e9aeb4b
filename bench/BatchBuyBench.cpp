// MAX in a list: the most levels of the last vehicle kind that the cash pays for, for a
// player with cash worth 10,000 levels at a late-game price, found by the price ladder's
// blocks and, for comparison, by climbing one purchase at a time as the factory map would.
#include <benchmark/benchmark.h>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/PriceLadder.h"
#include "store/Prefs.h"

using platform::BigInteger;
using G = GameDataUtils;

namespace {

struct LateKind {
    std::int64_t factor = 1150;
    BigInteger price;  // after 2,000 purchases
    BigInteger cash;   // the next `levels` levels, and one thousandth more
};

LateKind MakeLateKind(int levels) {
    platform::Prefs::UseMemory();
    G::ResetToInitialValues();
    DBManager db;
    if (!db.StartLoading().ok) std::abort();
    const WorldBallData& w = G::_worldBallDatas.back();
    LateKind k;
    k.factor = static_cast<std::int64_t>(w.CostFactor);
    const PriceLadder ladder(k.factor);
    k.price = ladder.Levels(G::getBigInteger(static_cast<int>(w.CostBase), w.index0), 2000).next;
    k.cash = ladder.Levels(k.price, levels).total + BigInteger(1);
    return k;
}

void BM_MaxLevelsByBlocks(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const LateKind k = MakeLateKind(levels);
    const PriceLadder ladder(k.factor);
    for (auto _ : state) {
        PriceLadder::Run run = ladder.Affordable(k.cash, k.price, 1000000);
        if (run.levels != levels) state.SkipWithError("the wrong number of levels");
        benchmark::DoNotOptimize(run);
    }
}

void BM_MaxLevelsOneByOne(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const LateKind k = MakeLateKind(levels);
    const BigInteger factor(static_cast<long>(k.factor));
    for (auto _ : state) {
        BigInteger price = k.price, total(0);
        int n = 0;
        while (total + price < k.cash) {
            total = total + price;
            price = G::MultiplyBigInteger(price, factor);
            ++n;
        }
        if (n != levels) state.SkipWithError("the wrong number of levels");
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(BM_MaxLevelsByBlocks)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaxLevelsOneByOne)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
