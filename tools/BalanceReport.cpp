// Prints the shipped vehicle table with the time a sensible player needs to afford each kind
// (see tests/data/BalanceSimulation.h), under the line's income and the game's base rate.
#include <cstdio>

#include "data/BalanceSimulation.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "store/Prefs.h"

namespace {

// A negative time means the kind was not reached. Times under an hour print in minutes, so 1800 is
// 30.0 min and 5400 is 1.5 h.
void PrintTime(double seconds) {
    if (seconds < 0)
        std::printf("%12s", "never");
    else if (seconds < 3600)
        std::printf("%9.1f min", seconds / 60);
    else
        std::printf("%10.1f h", seconds / 3600);
}

}  // namespace

int main() {
    // Comes before StartLoading so that the load already works with in-memory preferences.
    platform::Prefs::UseMemory();
    DBManager db;
    LoadReport report = db.StartLoading();
    if (!report.ok) {
        std::fprintf(stderr, "%s\n", report.message().c_str());
        return 1;
    }
    using G = GameDataUtils;
    // Both runs get the same limit of 60 days, 5,184,000 seconds, so their columns can be
    // compared.
    BalanceRun line = SimulateGreedyPlayer(IncomeRule::Line, 60.0 * 24 * 3600);
    BalanceRun base = SimulateGreedyPlayer(IncomeRule::BaseRate, 60.0 * 24 * 3600);
    std::printf("%-6s %14s %14s %14s %14s\n", "kind", "price", "worth/piece", "line income",
                "base rate");
    // The same index reads the table and both runs, so each run must hold one unlock time per
    // kind. Printed numbers start at 1.
    for (std::size_t k = 0; k < G::_currentBallDatas.size(); ++k) {
        std::printf("Car%-3zu %14s %14s ", k + 1,
                    G::getUnitOnePointString(G::_currentBallDatas[k].CostBase, 1).c_str(),
                    G::getUnitOnePointString(G::_currentBallDatas[k].WorthBase, 1).c_str());
        PrintTime(line.unlockSeconds[k]);
        std::printf("   ");
        PrintTime(base.unlockSeconds[k]);
        std::printf("\n");
    }
    std::printf("player level at the last kind: %d (line), %d (base rate); waves every %.2f s\n",
                line.level, base.level, line.spawnInterval);
    return 0;
}
