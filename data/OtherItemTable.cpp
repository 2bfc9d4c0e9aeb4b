// "Configs/OtherItem": the boost, shop and settings rows, the speed-up settings, the
// dashboard steps, the truck awards and the achievements' unit texts.
#include "core/Log.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/TableFile.h"

namespace {

// These are keys of the "AchievementsUnit" object and of AchievementsUnitStr alike, so their
// spelling has to stay the same as in the table.
const char* const kAchievementKinds[] = {"Curshed",      "TapAndBreak", "GatherIncome",
                                         "LifeTimeCash", "TimeInApp",   "BoostTime"};

// Turns one list into option rows, in table order. A row lacking one of its four texts is left out
// of the result; whether the table as a whole is used is decided later by Accept.
std::vector<OptionData> ReadOptionRows(TableReader& t, const nlohmann::json& list,
                                       const std::string& section) {
    std::vector<OptionData> rows;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& row = list[i];
        const std::string where = section + TableReader::Row(i);
        auto id = t.String(row, "ID", where);
        auto lebel = t.String(row, "Lebel", where);
        auto second = t.String(row, "LabelScend", where);
        auto button = t.String(row, "ButtonText", where);
        // Tested after all four reads, so one unreadable text does not keep the others in the row
        // from being checked.
        if (!id || !lebel || !second || !button) continue;
        OptionData o;
        o._mStrID = *id;
        o._mlebel = *lebel;
        o._mScnedLabel = *second;
        o._mButtonText = *button;
        rows.push_back(std::move(o));
    }
    return rows;
}

}  // namespace

// Everything is read into local values first and copied to the store only once Accept agrees, so a
// rejected table leaves the store as it was.
bool DBManager::LoadOtherUIOptions() {
    TableReader t("Configs/OtherItem");
    auto table = OpenTable(t, TableShape::Object);
    if (!table) return Accept(t);
    // All five lists are looked for before giving up, so a single run reports every missing one.
    for (const char* section : {"Shop", "Setting", "Boost", "Dashboard", "TruckAward"})
        if (!table->contains(section))
            t.Fail("", std::string("the list \"") + section + "\" is missing");
    if (!t.ok()) {
        platform::Log::Error("------------------------ 数据表出错 --------------------------");
        return Accept(t);
    }

    accelerate speedUp;
    if (const auto* a = t.Object(*table, "accelerate", "")) {
        // A value that cannot be read stands in as 0 so that reading can go on and find further
        // errors; Accept below has the last word.
        speedUp._MaxClick = t.TextInt(*a, "MaxClick", "accelerate").value_or(0);
        speedUp._PressLimitMultiple =
            t.TextFloat(*a, "PressLimitMultiple", "accelerate").value_or(0);
        speedUp._CrushLimitMultiple =
            t.TextFloat(*a, "CrushLimitMultiple", "accelerate").value_or(0);
        speedUp._ReduceTime = t.TextFloat(*a, "ReduceTime", "accelerate").value_or(0);
        speedUp._MaxKeepTime = t.TextFloat(*a, "MaxKeepTime", "accelerate").value_or(0);
    }

    std::vector<OptionData> settings, shop, boost;
    if (const auto* l = t.Array(*table, "Setting", "")) settings = ReadOptionRows(t, *l, "Setting");
    if (const auto* l = t.Array(*table, "Shop", "")) shop = ReadOptionRows(t, *l, "Shop");
    if (const auto* l = t.Array(*table, "Boost", "")) boost = ReadOptionRows(t, *l, "Boost");

    std::vector<DashboardData> dashboard;
    if (const auto* l = t.Array(*table, "Dashboard", "")) {
        for (std::size_t i = 0; i < l->size(); ++i) {
            const std::string where = "Dashboard" + TableReader::Row(i);
            auto multiple = t.NumberFloat((*l)[i], "Multiple", where);
            auto minutes = t.NumberInt((*l)[i], "Duration", where);
            // Checked before the minutes become seconds, which keeps the product at 86400 or less.
            // Both ends are allowed, and a row out of range is skipped while the following rows
            // are still read.
            if (minutes && (*minutes < 0 || *minutes > 24 * 60)) {
                t.Fail(where, "\"Duration\" is out of range (0 to 1440 minutes)");
                continue;
            }
            // The table gives minutes and the store keeps seconds: a "Duration" of 30 becomes
            // 1800.
            if (multiple && minutes) dashboard.push_back({*multiple, *minutes * 60});
        }
    }

    TruckAwardData truck;
    if (const auto* l = t.Array(*table, "TruckAward", "")) {
        for (std::size_t i = 0; i < l->size(); ++i) {
            const std::string where = "TruckAward" + TableReader::Row(i);
            auto count = t.NumberInt((*l)[i], "count", where);
            auto duration = t.NumberInt((*l)[i], "duration", where);
            // Unlike the dashboard's minutes, the duration is kept in the table's own unit.
            if (count && duration) truck.truckItems.push_back({*count, *duration});
        }
    }

    std::map<std::string, std::string> units;
    if (const auto* u = t.Object(*table, "AchievementsUnit", ""))
        for (const char* kind : kAchievementKinds)
            if (auto text = t.String(*u, kind, "AchievementsUnit")) units[kind] = *text;

    // Nothing above this line has touched the store; everything below writes to it.
    if (!Accept(t)) return false;
    GameDataUtils::_accelerate = speedUp;
    // Option and dashboard rows are added behind those already in the store, so loading twice
    // without a reset would list them twice. The speed-up settings and truck awards are replaced
    // instead.
    auto append = [](std::vector<OptionData>& to, const std::vector<OptionData>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    append(GameDataUtils::_SettingsOptionData, settings);
    append(GameDataUtils::_ShopOptionData, shop);
    append(GameDataUtils::_BoostOptionData, boost);
    auto& dash = GameDataUtils::_dashboardData;
    dash.insert(dash.end(), dashboard.begin(), dashboard.end());
    GameDataUtils::_truckAwardData = truck;
    // Written kind by kind, so entries under other keys keep their texts.
    for (auto& [kind, text] : units)
        AchievementsUnitStr[kind] = text;
    return true;
}
