// Buying several levels with one press: the vehicle and parts lists each have a switch that
// cycles x1, x10 and MAX (the most levels the cash on hand pays for now). A batch is nothing
// but that many single purchases through the factory map, one after another, with their
// arithmetic, events and refusals: ten single presses and one x10 press end in the same
// state. The rows show a batch's total price and the level it leads to before it is bought
// (data/PriceLadder.h works them out without buying).
//
// The switch's choice is kept per list in the settings store ("BatchBuyVehicles",
// "BatchBuyParts": "x1", "x10" or "MAX"); anything else there reads as x1.
#pragma once

#include "core/BigInteger.h"

class MapRoot;

enum class BatchSize { One = 0, Ten = 1, Max = 2 };
enum class BatchList { Vehicles = 0, Parts = 1 };

namespace BatchBuy {

// More levels than any row will ever have in one press: a bound on MAX. The largest amount
// the game holds pays for about 11,000 levels at the tables' factor of 1.15.
inline constexpr int kMostLevels = 100000;

const char* StoreKey(BatchList list);
BatchSize Choice(BatchList list);
void Choose(BatchList list, BatchSize size);
BatchSize Next(BatchSize size);
// "x1", "x10", "MAX": stored as such and shown on the switch.
const char* Name(BatchSize size);
bool IsStoredName(const std::string& text);

struct Quote {
    int levels = 0;              // purchases in the batch (0: none left, a maxed part)
    platform::BigInteger total;  // their prices together
    bool affordable = false;     // the row shows it as affordable (cash >= total)
    int toLevel = -1;            // the level it leads to; -1 when it cannot be told
};
// What the row of vehicle kind `k` / part `k` offers with the list's choice, from the state.
Quote VehicleQuote(int k);
Quote PartQuote(int k);
// The purchases a vehicle kind has had, counted on its price ladder from the table's first
// price (0 for a locked kind); -1 when its price is not on that ladder.
int VehicleLevel(int k);

// The batch of the list's choice as single purchases; returns how many were made.
int BuyVehicles(MapRoot& map, int k);
int BuyParts(MapRoot& map, int k);
// A batch is being bought: the lists wait for its end to show their rows again.
bool Running();

}  // namespace BatchBuy
