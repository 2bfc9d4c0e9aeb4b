/*
 * Loads the game's tables into its global store, copies out the few values needed, then resets the
 * store. The memory-backed preferences are chosen first, before the tables are loaded.
 */
#include "ShippedTables.h"

#include <numeric>
#include <string>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "store/Prefs.h"

namespace {
double Applied(float thousandths) {
    // The cast cuts toward zero before the division, so 1075.9 becomes 1.075.
    return static_cast<double>(static_cast<long long>(thousandths)) / 1000;
}
}  // namespace

int ShippedTables::partLevels() const {
    return std::accumulate(partTop.begin(), partTop.end(), 0);
}

// Rows are appended, so pass a fresh object.
bool ShippedTables::Load(ShippedTables& out, std::string* error) {
    platform::Prefs::UseMemory();
    GameDataUtils::ResetToInitialValues();
    DBManager db;
    LoadReport report = db.StartLoading();
    if (!report.ok) {
        if (error) *error = report.message();
        return false;
    }
    for (const WorldBallData& w : GameDataUtils::_worldBallDatas)
        out.kindCost.push_back(Applied(w.CostFactor));
    for (std::size_t i = 0; i < GameDataUtils::_PartsOptionData.size(); ++i) {
        // The list row and the part table share one index, so both must keep the same order.
        const WorldBallData& w = GameDataUtils::_worldPartsDatas[i];
        out.partCost.push_back(Applied(w.CostFactor));
        out.partTop.push_back(w.LvMax);
    }
    for (const auto& [key, data] : GameDataUtils::statisticsDatas)
        out.eventValues[key] = data.KeyValue;
    GameDataUtils::ResetToInitialValues();
    return true;
}
