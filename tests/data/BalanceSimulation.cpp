/*
 * Plays one store forward on paper: it copies the loaded prices, worths and factors out of
 * GameDataUtils into local doubles and then changes only those copies. Each pass of the loop works
 * out the income, lists the possible purchases and either buys the best one, which takes no time,
 * or moves the clock on. The run ends at the horizon or when the last kind is unlocked. The tables
 * and a new player must be loaded before the call.
 */
#include "data/BalanceSimulation.h"

#include <algorithm>
#include <limits>

#include "data/GameDataUtils.h"

namespace {

// Amounts are stored in thousandths of a cash unit, so 200000 becomes 200.0.
double Cash(const platform::BigInteger& thousandths) {
    return thousandths.ToDouble() / 1000;
}

}  // namespace

BalanceRun SimulateGreedyPlayer(IncomeRule rule, double horizonSeconds) {
    using G = GameDataUtils;
    const std::size_t n = G::_currentBallDatas.size();
    std::vector<double> price(n), worth(n), costFactor(n), worthFactor(n);
    for (std::size_t k = 0; k < n; ++k) {
        price[k] = Cash(G::_currentBallDatas[k].CostBase);
        worth[k] = Cash(G::_currentBallDatas[k].WorthBase);
        costFactor[k] = static_cast<int>(G::_worldBallDatas[k].CostFactor) / 1000.0;
        worthFactor[k] = static_cast<int>(G::_worldBallDatas[k].WorthFactor) / 1000.0;
    }
    const WorldBallData& output = G::_worldPartsDatas[0];
    double interval = output.DataMin, outputPrice = Cash(G::_currentPartDatas[0].CostBase);
    const double outputFactor = static_cast<int>(output.CostFactor) / 1000.0;
    int outputLevel = 0;

    BalanceRun run;
    run.unlockSeconds.assign(n, -1);
    std::vector<bool> owned(n, false);
    double money = Cash(G::_currentMoney), exp = 0, maxExp = Cash(G::_currentLevelMaxExp);
    double t = 0;
    // Closes 2/7 of the gap to DataMax at each level: with DataMax 3, an interval of 10 becomes 8.
    // The steps shrink and the limit is never passed.
    auto nextInterval = [&] { return interval + (interval - output.DataMax) / -3.5; };
    while (t < horizonSeconds) {
        double sum = 0;
        int count = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (owned[k]) sum += worth[k], ++count;
        const double lineRate = 9 * sum / interval;
        const double income = rule == IncomeRule::Line ? lineRate : sum * count;
        // The purchase that pays back soonest, judged by what it adds to the line.
        struct Choice {
            double cost, gain;
            int kind;  // -1: the output-efficiency part
        };
        std::vector<Choice> choices;
        auto next = std::find(owned.begin(), owned.end(), false);
        if (next != owned.end()) {
            std::size_t k = static_cast<std::size_t>(next - owned.begin());
            choices.push_back({price[k], 9 * worth[k] * worthFactor[k] / interval, int(k)});
        }
        for (std::size_t k = 0; k < n; ++k)
            if (owned[k])
                choices.push_back(
                    {price[k], 9 * worth[k] * (worthFactor[k] - 1) / interval, int(k)});
        if (outputLevel < output.LvMax)
            choices.push_back({outputPrice, 9 * sum * (1 / nextInterval() - 1 / interval), -1});
        // The floor on the gain avoids dividing by zero, as for the part while nothing is owned
        // and sum is 0.
        auto best = std::min_element(choices.begin(), choices.end(), [](auto& a, auto& b) {
            return a.cost / std::max(a.gain, 1e-300) < b.cost / std::max(b.gain, 1e-300);
        });
        if (money > best->cost) {  // the game wants strictly more than the price
            money -= best->cost;
            if (best->kind < 0) {
                interval = nextInterval();
                outputPrice *= outputFactor;
                ++outputLevel;
            } else {
                auto k = static_cast<std::size_t>(best->kind);
                if (!owned[k]) {
                    owned[k] = true;
                    run.unlockSeconds[k] = t;
                    if (k + 1 == n) break;
                }
                worth[k] *= worthFactor[k];
                price[k] *= costFactor[k];
            }
            continue;
        }
        // Wait until the purchase or the next level-up, whichever comes first.
        const double inf = std::numeric_limits<double>::infinity();
        // The tiny addition carries money just past the price, because the test above needs
        // strictly more.
        double toBuy = income > 0 ? (best->cost - money) / income + 1e-9 : inf;
        double toLevel = income > 0 ? (maxExp - exp) / income : inf;
        // With no income both waits are infinite, so the hour's cap keeps the clock finite. The
        // lower bound keeps rounding from stalling the loop.
        double dt = std::max(std::min({toBuy, toLevel, 3600.0}), 1e-3);
        money += income * dt;
        exp = std::min(maxExp, exp + income * dt);
        t += dt;
        if (exp >= maxExp * (1 - 1e-12)) {
            maxExp *= 1.35;
            ++run.level;
            exp = 0;
            // The reward uses the base rate under both income rules.
            money += 550 * sum * count;
        }
    }
    run.spawnInterval = interval;
    return run;
}
