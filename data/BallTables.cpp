// The unit suffixes and the vehicle and machine-parts tables, and the vehicles' pictures.
#include <limits>

#include "core/Log.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/TableFile.h"
#include "framework/AtlasTextureManage.h"

namespace {

constexpr const char* kCarAtlas = "TexturesOnLoad/WorldCarTexGroup";

// Costs and worths are kept in thousandths and cut to an int when amounts are built from
// them; a larger value belongs in the power-of-1000 column instead.
bool FitsThousandths(TableReader& t, std::optional<float> v, const char* field,
                     const std::string& where) {
    // A missing value makes the row unusable, but this helper adds no problem of its own for it.
    if (!v) return false;
    // The callers have already multiplied by 1000, so the value checked is in thousandths while
    // the message quotes the limit in the table's own units: a cost of 1.5 arrives here as 1500.
    if (*v < 0 || *v > static_cast<float>(std::numeric_limits<int>::max())) {
        t.Fail(where, std::string("\"") + field +
                          "\" is out of range (0 to 2147483.647; use the power-of-1000 column "
                          "for larger values)");
        return false;
    }
    return true;
}

// Both ends are allowed: 0 and 300 pass, while -1 or 301 records a problem naming the row and the
// field. As in FitsThousandths, a missing value answers false without a further message.
bool PowerOf1000(TableReader& t, std::optional<int> v, const char* field,
                 const std::string& where) {
    if (!v) return false;
    if (*v < 0 || *v > 300) {
        t.Fail(where, std::string("\"") + field + "\" is out of range (0 to 300)");
        return false;
    }
    return true;
}

}  // namespace

// The gate between reading a table and publishing it. The loaders collect rows in local variables
// and touch GameDataUtils only after this answers true, so a table with problems leaves the shared
// lists as they were. Each problem is both logged and kept in problems_, which StartLoading()
// copies into its report.
bool DBManager::Accept(const TableReader& table) {
    if (table.ok()) return true;
    for (const std::string& p : table.problems()) {
        platform::Log::Error(p);
        problems_.push_back(p);
    }
    return false;
}

bool DBManager::LoadBigIntIndex() {
    TableReader t("Configs/BigIntergaeIndex");
    auto table = OpenTable(t, TableShape::List);
    std::vector<std::string> units;
    if (table) {
        for (std::size_t i = 0; i < table->size(); ++i)
            if (auto unit = t.String((*table)[i], "company", TableReader::Row(i)))
                units.push_back(*unit);
        // An empty list has no row that could fail, so without this problem Accept() would let a
        // table with no units through.
        if (table->empty()) t.Fail("", "has no units");
    }
    if (!Accept(t)) return false;
    auto& list = GameDataUtils::companyUnitLst;
    // Rows are added in table order, so a unit's position in the list equals its row number only
    // if the list was empty before the call.
    list.insert(list.end(), units.begin(), units.end());
    return true;
}

// Reads each row in three steps: fetch all six fields, scale the four amounts, then check all six.
// Nothing stops at the first bad field or row, so one start can report several problems of the
// table together.
bool DBManager::LoadBallData() {
    TableReader t("Configs/WorldBallData");
    auto table = OpenTable(t, TableShape::List);
    std::vector<WorldBallData> rows;
    if (table) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const auto& row = (*table)[i];
            const std::string where = TableReader::Row(i);
            if (!t.IsObjectRow(row, where)) continue;
            auto cost = t.TextFloat(row, "CostBase", where);
            auto costFactor = t.TextFloat(row, "CostFactor", where);
            auto worth = t.TextFloat(row, "WorthBase", where);
            auto worthFactor = t.TextFloat(row, "WorthFactor", where);
            auto index0 = t.TextInt(row, "Index0", where);
            auto index1 = t.TextInt(row, "Index1", where);
            // Scaling has to come before FitsThousandths(), which tests the scaled number: 2.5 in
            // the table becomes 2500 here and in the stored record. An absent value is skipped,
            // since dereferencing an empty optional is undefined.
            if (cost) *cost *= 1000;
            if (costFactor) *costFactor *= 1000;
            if (worth) *worth *= 1000;
            if (worthFactor) *worthFactor *= 1000;
            bool good = FitsThousandths(t, cost, "CostBase", where);
            // The &= operator evaluates its right side even when good is already false, so the
            // later fields still get their range messages; && would skip them.
            good &= FitsThousandths(t, costFactor, "CostFactor", where);
            good &= FitsThousandths(t, worth, "WorthBase", where);
            good &= FitsThousandths(t, worthFactor, "WorthFactor", where);
            good &= PowerOf1000(t, index0, "Index0", where);
            good &= PowerOf1000(t, index1, "Index1", where);
            // Each helper answers false for a missing value, so past this point all six optionals
            // hold one and can be dereferenced.
            if (!good) continue;
            WorldBallData d;
            d.CostBase = *cost;
            d.CostFactor = *costFactor;
            d.WorthBase = *worth;
            d.WorthFactor = *worthFactor;
            d.index0 = *index0;
            d.index1 = *index1;
            rows.push_back(d);
        }
        if (table->empty()) t.Fail("", "has no vehicle kinds");
    }
    if (!Accept(t)) return false;
    auto& list = GameDataUtils::_worldBallDatas;
    list.insert(list.end(), rows.begin(), rows.end());
    return true;
}

// Works like LoadBallData(), but a part has one power-of-1000 column, stored in index0, and no
// worth columns; index1 and the worth fields keep the record's defaults. Only the two cost columns
// are scaled by 1000, the other numbers are stored as they are written.
bool DBManager::LoadPartsData() {
    TableReader t("Configs/WorldPartsData");
    auto table = OpenTable(t, TableShape::List);
    std::vector<WorldBallData> rows;
    if (table) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const auto& row = (*table)[i];
            const std::string where = TableReader::Row(i);
            if (!t.IsObjectRow(row, where)) continue;
            auto cost = t.TextFloat(row, "CostBase", where);
            auto costFactor = t.TextFloat(row, "CostFactor", where);
            auto index = t.TextInt(row, "Index", where);
            auto name = t.String(row, "Name", where);
            auto dataMax = t.TextFloat(row, "DataMax", where);
            auto dataMin = t.TextFloat(row, "DataMin", where);
            auto lvMax = t.TextInt(row, "LvMax", where);
            auto inter = t.TextFloat(row, "Inter", where);
            auto textData = t.TextFloat(row, "TextData", where);
            auto textInter = t.TextFloat(row, "TextInter", where);
            auto unit = t.String(row, "Unit", where);
            if (cost) *cost *= 1000;
            if (costFactor) *costFactor *= 1000;
            bool good = FitsThousandths(t, cost, "CostBase", where);
            good &= FitsThousandths(t, costFactor, "CostFactor", where);
            good &= PowerOf1000(t, index, "Index", where);
            // Zero is allowed and there is no upper limit. A missing LvMax does not change good
            // here and is caught by the test below.
            if (lvMax && *lvMax < 0) {
                t.Fail(where, "\"LvMax\" is below 0");
                good = false;
            }
            // good vouches only for the two costs and the index, whose helpers reject missing
            // values. The remaining fields have to be tested one by one before they are
            // dereferenced.
            if (!good || !name || !dataMax || !dataMin || !lvMax || !inter || !textData ||
                !textInter || !unit)
                continue;
            WorldBallData d;
            d.CostBase = *cost;
            d.CostFactor = *costFactor;
            d.index0 = *index;
            d.Name = *name;
            d.DataMax = *dataMax;
            d.DataMin = *dataMin;
            d.LvMax = *lvMax;
            d.Inter = *inter;
            d.TextData = *textData;
            d.TextInter = *textInter;
            d.UnitStr = *unit;
            rows.push_back(d);
        }
        // The minimum is counted on the table itself, not on the rows that passed, so a bad row
        // does not also cause a misleading message about the count. More rows than needed are
        // accepted: 9 rows fail, while 12 pass and all 12 can be appended.
        if (table->size() < static_cast<std::size_t>(kPartRows))
            t.Fail("", "has " + std::to_string(table->size()) + " rows; the machine needs " +
                           std::to_string(kPartRows) + " (eight parts, then two data rows)");
    }
    if (!Accept(t)) return false;
    auto& list = GameDataUtils::_worldPartsDatas;
    list.insert(list.end(), rows.begin(), rows.end());
    return true;
}

// Pictures are matched by position: row 0 gets "Car1", "Car1_Detail1" to "Car1_Detail3" and
// "Car1_Min", row 1 gets the "Car2" set. Only rows already in the list are handled, so this has to
// run after the list is filled, and reordering the rows would change which pictures they get.
void DBManager::LoadWorldBallsSprites() {
    if (!pTextureManage) {
        platform::Log::Warning("no sprite atlas cache: the vehicles are loaded without pictures");
        return;
    }
    auto& balls = GameDataUtils::_currentBallDatas;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // The row is changed on a copy and written back once all five lookups have returned. If
        // one of them throws, this row stays as it was and the rows before it keep their pictures.
        CurrentBallData data = balls[i];
        const std::string car = "Car" + std::to_string(i + 1);
        data._mspriteBig = pTextureManage->LoadAtlasSprite(kCarAtlas, car);
        data._msprite0 = pTextureManage->LoadAtlasSprite(kCarAtlas, car + "_Detail1");
        data._msprite1 = pTextureManage->LoadAtlasSprite(kCarAtlas, car + "_Detail2");
        data._msprite2 = pTextureManage->LoadAtlasSprite(kCarAtlas, car + "_Detail3");
        data._mspriteSmall = pTextureManage->LoadAtlasSprite(kCarAtlas, car + "_Min");
        balls[i] = data;
    }
}
