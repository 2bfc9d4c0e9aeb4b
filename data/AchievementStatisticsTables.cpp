// "Configs/AchievementTarget" (the six achievement ladders) and "Configs/StatisticsData"
// (the analytics design events by the key the game sends).
#include "core/Log.h"
#include "data/DBManager.h"
#include "data/DecimalText.h"
#include "data/GameDataUtils.h"
#include "data/TableFile.h"

namespace {

// These spellings serve both as the keys looked up in the table and as the keys of
// _worldAchievementsDatas.
const char* const kAchievementKinds[] = {"Curshed",      "TapAndBreak", "GatherIncome",
                                         "LifeTimeCash", "TimeInApp",   "BoostTime"};

}  // namespace

// Works in two passes. The first checks that all six ladders are present and not empty, and
// nothing is stored if Accept refuses. The second loads each ladder, and "ok &=" keeps going after
// a failure, so one run reports the problems of every ladder.
bool DBManager::LoadAchievementTargets() {
    TableReader t("Configs/AchievementTarget");
    auto table = OpenTable(t, TableShape::Object);
    if (table) {
        for (const char* kind : kAchievementKinds) {
            const auto* ladder = t.Array(*table, kind, "");
            if (ladder && ladder->empty()) t.Fail(kind, "has no levels");
        }
    }
    if (!Accept(t)) return false;
    bool ok = true;
    for (const char* kind : kAchievementKinds)
        ok &= LoadAchievementInfor(kind, (*table)[kind]);
    return ok;
}

// Gathers the levels in a local record and replaces the kind's stored ladder only after Accept, so
// a refused ladder leaves the earlier one in place.
bool DBManager::LoadAchievementInfor(const std::string& kind, const nlohmann::json& ladder) {
    TableReader t("Configs/AchievementTarget");
    WorldAchievementsData data;
    if (!ladder.is_array()) t.Fail(kind, "is not a list");
    for (std::size_t k = 0; ladder.is_array() && k < ladder.size(); ++k) {
        const std::string where = kind + TableReader::Row(k);
        auto reward = t.NumberInt(ladder[k], "Reward", where);
        auto target = t.String(ladder[k], "Target", where);
        // The target stays decimal text, so its size is not bound by an int; only its form is
        // checked here.
        if (target && !DecimalText::IsWholeNumber(*target)) {
            t.Fail(where,
                   "\"Target\" is not a whole number: \"" + DecimalText::Excerpt(*target) + "\"");
            continue;
        }
        if (reward && *reward < 0) {
            t.Fail(where, "\"Reward\" is below 0");
            continue;
        }
        // A level is added to both lists or to neither, so one index means the same level in
        // ReworldNum and TargetNum.
        if (!reward || !target) continue;
        data.ReworldNum.push_back(*reward);
        data.TargetNum.push_back(*target);
    }
    if (!Accept(t)) return false;
    GameDataUtils::_worldAchievementsDatas[kind] = std::move(data);
    return true;
}

// Rows are collected first and reach the shared map only once the whole table is accepted. KeyName
// and KeyValue are required, while a missing Type becomes an empty text.
bool DBManager::loadStatisticsData() {
    TableReader t("Configs/StatisticsData");
    auto table = OpenTable(t, TableShape::List);
    std::vector<StatisticsData> rows;
    if (table) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const auto& row = (*table)[i];
            const std::string where = TableReader::Row(i);
            auto name = t.String(row, "KeyName", where);
            auto value = t.String(row, "KeyValue", where);
            auto type = t.OptionalString(row, "Type", where);
            if (name && value) rows.push_back({*name, *value, type.value_or("")});
        }
    }
    if (!Accept(t)) return false;
    auto& stats = GameDataUtils::statisticsDatas;
    for (StatisticsData& row : rows) {
        // The first row with a name wins; a later one is logged and skipped without failing the
        // load. The map is not cleared here, so names from an earlier load count as duplicates
        // too.
        if (stats.count(row.KeyName)) {
            platform::Log::Error("----------------------- 埋点数据错误 存在同名KeyName   " +
                                 row.KeyName + " -------------------------");
            continue;
        }
        stats.emplace(row.KeyName, std::move(row));
    }
    return true;
}
