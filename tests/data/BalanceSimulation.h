// A rough player for checking the balance of the shipped tables: collects continuously,
// levels up as soon as experience is full (550 seconds of base income as the reward), and
// always buys what pays back soonest (unlocking the next kind, upgrading an owned kind, or
// the output-efficiency part), waiting for it when it cannot pay yet. Buffs, boosts, events,
// videos and offline income are left out, so real players go faster.
#pragma once

#include <vector>

enum class IncomeRule {
    // What the line pays: every wave drops one vehicle per owned kind, nine pieces each.
    Line,
    // The game's base income per second: (sum of owned worths) x (number owned).
    BaseRate,
};

struct BalanceRun {
    std::vector<double> unlockSeconds;  // per kind; negative when never reached
    int level = 1;
    double spawnInterval = 0;  // seconds between waves at the end
};

// Plays from the store's first-run rows (load the tables and a new player first).
BalanceRun SimulateGreedyPlayer(IncomeRule rule, double horizonSeconds);
