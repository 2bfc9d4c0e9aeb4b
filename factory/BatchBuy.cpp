/*
 * Prices and carries out purchases of several levels at once for the vehicle and part lists. The
 * chosen size is kept in the preferences; a quote combines it with the row's current price, its
 * price ladder and the player's cash. The buying functions take a fresh quote, buy one level at a
 * time through MapRoot and compare the row before and after each call to notice a refusal. The
 * list's refresh event goes out once, after the batch has ended.
 */
#include "factory/BatchBuy.h"

#include <string>

#include "data/GameDataUtils.h"
#include "data/PriceLadder.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "store/Prefs.h"

using platform::BigInteger;

namespace {

// A flag and not a counter, so batches must not nest: the end of an inner one would clear it for
// the outer.
bool running = false;

// Ties the flag to a scope, so it is cleared on every way out, an exception included. Copying is
// deleted because the copy's destructor would clear the flag while the original is still in use.
struct RunningBatch {
    RunningBatch() { running = true; }
    ~RunningBatch() { running = false; }
    RunningBatch(const RunningBatch&) = delete;
    RunningBatch& operator=(const RunningBatch&) = delete;
};

// With no levels left the default Quote comes back. Otherwise `affordable` compares the cash with
// the total of the whole run, so ten levels can be unaffordable although the first few could be
// paid.
BatchBuy::Quote QuoteFor(BatchSize size, const BigInteger& price, const PriceLadder& ladder,
                         int levelsLeft) {
    const BigInteger& cash = GameDataUtils::_currentMoney;
    BatchBuy::Quote q;
    if (levelsLeft <= 0) return q;
    PriceLadder::Run run;
    switch (size) {
        case BatchSize::One:
            run = ladder.Levels(price, 1);
            break;
        case BatchSize::Ten:
            // Cut to what is left: a part with 4 levels to go is quoted 4, not 10.
            run = ladder.Levels(price, std::min(10, levelsLeft));
            break;
        case BatchSize::Max:
            // A row priced at nothing (a broken table) would be bought without end: one level.
            if (price <= BigInteger(0)) {
                run = ladder.Levels(price, 1);
                break;
            }
            run = ladder.Affordable(cash, price, levelsLeft);
            // Nothing affordable: the row shows the next level's price, greyed.
            if (run.levels == 0) run = ladder.Levels(price, 1);
            break;
    }
    q.levels = run.levels;
    q.total = run.total;
    q.affordable = cash >= q.total;
    return q;
}

}  // namespace

namespace BatchBuy {

const char* StoreKey(BatchList list) {
    return list == BatchList::Parts ? "BatchBuyParts" : "BatchBuyVehicles";
}

const char* Name(BatchSize size) {
    switch (size) {
        case BatchSize::Ten:
            return "x10";
        case BatchSize::Max:
            return "MAX";
        case BatchSize::One:
            break;
    }
    return "x1";
}

// Has to accept the same texts that Name produces and Choice understands, so a new size needs a
// change in all three.
bool IsStoredName(const std::string& text) {
    return text == "x1" || text == "x10" || text == "MAX";
}

// Any text other than these two, an empty one included, counts as One.
BatchSize Choice(BatchList list) {
    const std::string stored = platform::Prefs::GetString(StoreKey(list));
    if (stored == "x10") return BatchSize::Ten;
    if (stored == "MAX") return BatchSize::Max;
    return BatchSize::One;
}

void Choose(BatchList list, BatchSize size) {
    platform::Prefs::SetString(StoreKey(list), Name(size));
}

BatchSize Next(BatchSize size) {
    switch (size) {
        case BatchSize::One:
            return BatchSize::Ten;
        case BatchSize::Ten:
            return BatchSize::Max;
        case BatchSize::Max:
            break;
    }
    return BatchSize::One;
}

// Derives the level by counting the price steps from the table's first price to the current one,
// up to kMostLevels. A locked row is level 0, and an index outside any of the three lists gives
// -1.
int VehicleLevel(int k) {
    const auto& rows = GameDataUtils::_ballOptionData;
    const auto& world = GameDataUtils::_worldBallDatas;
    const auto& balls = GameDataUtils::_currentBallDatas;
    if (k < 0 || k >= static_cast<int>(rows.size()) || k >= static_cast<int>(world.size()) ||
        k >= static_cast<int>(balls.size()))
        return -1;
    if (rows[k].isLock) return 0;
    const WorldBallData& w = world[k];
    const BigInteger first = GameDataUtils::getBigInteger(static_cast<int>(w.CostBase), w.index0);
    return PriceLadder(w.CostFactor).StepsTo(first, balls[k].CostBase, kMostLevels);
}

Quote VehicleQuote(int k) {
    const auto& balls = GameDataUtils::_currentBallDatas;
    const auto& world = GameDataUtils::_worldBallDatas;
    if (k < 0 || k >= static_cast<int>(balls.size()) || k >= static_cast<int>(world.size()))
        return {};
    Quote q = QuoteFor(Choice(BatchList::Vehicles), balls[k].CostBase,
                       PriceLadder(world[k].CostFactor), kMostLevels);
    const int level = VehicleLevel(k);
    // The -1 is passed on instead of being added to: level 7 with 10 quoted levels gives 17, but
    // an unknown level would otherwise show as 9.
    q.toLevel = level < 0 ? -1 : level + q.levels;
    return q;
}

Quote PartQuote(int k) {
    const auto& rows = GameDataUtils::_PartsOptionData;
    const auto& parts = GameDataUtils::_currentPartDatas;
    const auto& world = GameDataUtils::_worldPartsDatas;
    if (k < 0 || k >= static_cast<int>(rows.size()) || k >= static_cast<int>(parts.size()) ||
        k >= static_cast<int>(world.size()))
        return {};
    // Counts from 0, so stored level 3 with 10 quoted levels gives a shown target of 3 + 10 + 1 =
    // 14. At LvMax no levels are left and the quote holds none.
    const int level = rows[k]._mPromotionLevel;
    Quote q = QuoteFor(Choice(BatchList::Parts), parts[k].CostBase,
                       PriceLadder(world[k].CostFactor), world[k].LvMax - level);
    // Part levels are shown counting from 1, as the rows show them.
    q.toLevel = level + q.levels + 1;
    return q;
}

int BuyVehicles(MapRoot& map, int k) {
    const Quote q = VehicleQuote(k);
    // At least one attempt is made even if the quote holds no levels; the loop's own bounds check
    // still stops a bad index.
    const int wanted = std::max(q.levels, 1);
    int bought = 0;
    {
        // The inner block closes before the event is sent, so Running() is false again when its
        // listeners are called.
        RunningBatch batch;
        auto& balls = GameDataUtils::_currentBallDatas;
        for (int i = 0; i < wanted && k >= 0 && k < static_cast<int>(balls.size()); ++i) {
            const BigInteger before = balls[k].CostBase;
            const bool locked = GameDataUtils::_ballOptionData[k].isLock;
            map.BuyOrUpgrateItemBall(k, false);
            // A purchase may show as a new price or as a changed lock. Testing the price alone
            // would take an unlock that keeps the price for a refusal.
            if (balls[k].CostBase == before && GameDataUtils::_ballOptionData[k].isLock == locked)
                break;  // refused: not enough cash
            ++bought;
        }
    }
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdataBallScrollItem", nullptr);
    return bought;
}

int BuyParts(MapRoot& map, int k) {
    const Quote q = PartQuote(k);
    int bought = 0;
    {
        RunningBatch batch;
        auto& rows = GameDataUtils::_PartsOptionData;
        // A maxed part is not refused by the map (the row guards it): nothing is bought.
        for (int i = 0; i < q.levels && k >= 0 && k < static_cast<int>(rows.size()); ++i) {
            const int before = rows[k]._mPromotionLevel;
            map.BuyOrUpgrateItemParts(k, false);
            // An unchanged level means the map refused, which ends the batch with what it has: ten
            // levels quoted with cash for three returns 3.
            if (rows[k]._mPromotionLevel == before) break;
            ++bought;
        }
    }
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdataPatrsScrollItem", nullptr);
    return bought;
}

// True only while one of the two buying loops runs, so code called from the map can tell a batch
// step from a single purchase.
bool Running() {
    return running;
}

}  // namespace BatchBuy
