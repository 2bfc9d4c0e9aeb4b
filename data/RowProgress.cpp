// Saved progress of the vehicle list ("LevelData") and of the machine parts
// ("PartsUserdData"), or the rows a new player starts with.
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/SavedFieldReader.h"
#include "data/SavedJson.h"

namespace {

constexpr int kMaxLevel = 10000;       // far more levels than any row has
constexpr float kMaxPartValue = 1e6f;  // effect and shown values are small numbers

// The place of a row in problem reports: index 3 gives "[3]".
std::string Row(std::size_t i) {
    return "[" + std::to_string(i) + "]";
}

}  // namespace

// Appends a locked starting row for each vehicle kind from index `from` to the table's end, to
// _ballOptionData and _currentBallDatas alike. `from` has to equal the number of rows already
// there, or _indexID would no longer match the position. With 5 saved rows and 8 kinds, from = 5
// adds rows 5, 6 and 7; with 8 saved rows nothing is added.
void DBManager::NewPlayerVehicleRows(std::size_t from) {
    const auto& world = GameDataUtils::_worldBallDatas;
    for (std::size_t i = from; i < world.size(); ++i) {
        const WorldBallData& w = world[i];
        // The cast drops any fraction of the base before the big number is built. Worth goes with
        // index1, cost with index0.
        BigInteger worth = GameDataUtils::getBigInteger(static_cast<int>(w.WorthBase), w.index1);
        BigInteger cost = GameDataUtils::getBigInteger(static_cast<int>(w.CostBase), w.index0);
        OptionData row;
        row._indexID = static_cast<int>(i);
        // In a vehicle row _mlebelPrice carries the worth and _mlebelBtntext the cost, whatever
        // the names suggest. LoadLevelData copies them to WorthBase and CostBase in the same
        // pairing.
        row._mlebelPrice = worth;
        row._mlebelBtntext = cost;
        row.isLock = true;
        GameDataUtils::_ballOptionData.push_back(row);
        CurrentBallData data;
        data._indexID = static_cast<int>(i);
        data.CostBase = cost;
        data.WorthBase = worth;
        GameDataUtils::_currentBallDatas.push_back(data);
    }
}

// Checks every saved row before it fills the game's lists; an absent or damaged key gives the
// starting rows instead. Both lists are appended to, so they have to be empty before the call.
void DBManager::LoadLevelData() {
    const std::string key = "LevelData";
    SavedJson saved = SavedJson::Read(key, true);
    const std::size_t kinds = GameDataUtils::_worldBallDatas.size();
    // Rows gather here first. If they went straight into the game's lists, a fault in row 4 would
    // leave rows 0 to 3 there and the full set of starting rows would be added behind them.
    std::vector<OptionData> rows;
    if (saved.state == SavedJson::State::Present) {
        SavedFieldReader r(key);
        const auto& list = saved.value;
        // A shorter list is accepted, since the kinds it lacks are added below; a longer one has
        // rows without a table entry.
        if (list.size() > kinds)
            r.Fail("", "has " + std::to_string(list.size()) + " vehicle rows but the game has " +
                           std::to_string(kinds) + " kinds");
        for (std::size_t i = 0; r.ok() && i < list.size(); ++i) {
            const auto& o = list[i];
            const std::string where = Row(i);
            OptionData row;
            // Lower and upper bound are both i, so the row's own position is the only id that
            // passes.
            auto id = r.Int(o, "_indexID", where, static_cast<int>(i), static_cast<int>(i));
            auto worth = r.Amount(o, "_mlebelPrice", where, true);
            auto cost = r.Amount(o, "_mlebelBtntext", where, true);
            auto level = r.Int(o, "_mPromotionLevel", where, 0, kMaxLevel);
            auto grey = r.Bool(o, "isNeedGery", where);
            auto lock = r.Bool(o, "isLock", where);
            auto owned = r.Bool(o, "isUpgrades", where);
            // A failed read leaves its optional empty, so this check has to stand before the first
            // dereference.
            if (!r.ok()) break;
            row._indexID = *id;
            row._mlebelPrice = *worth;
            row._mlebelBtntext = *cost;
            row._mPromotionLevel = *level;
            row.isNeedGery = *grey;
            row.isLock = *lock;
            row.IsUpgrades = *owned;
            rows.push_back(std::move(row));
        }
        if (r.ok()) {
            for (const OptionData& row : rows) {
                GameDataUtils::_ballOptionData.push_back(row);
                CurrentBallData data;
                data._indexID = row._indexID;
                data.CostBase = row._mlebelBtntext;
                data.WorthBase = row._mlebelPrice;
                GameDataUtils::_currentBallDatas.push_back(data);
            }
            // Kinds added to the table after this save start locked.
            NewPlayerVehicleRows(rows.size());
            return;
        }
        // `list` refers into saved.value, so it must not be used after this assignment. The new
        // state carries the reader's problem to the fallback below.
        saved = {SavedJson::State::Damaged, {}, r.problem()};
    }
    // Only a damaged key is set aside; an absent one goes straight to the starting rows.
    if (saved.state == SavedJson::State::Damaged) SetDamagedAside(key, saved.problem);
    NewPlayerVehicleRows(0);
}

// Derives a part's working entry from its row, with CostBase taken from _mlebelBtntext. Callers
// add rows in list order, so entries and rows share their positions.
void DBManager::AddCurrentPartDatas(const OptionData& _opitonData) {
    CurrentPartData data;
    data._indexID = _opitonData._indexID;
    data._StrID = _opitonData._mStrID;
    data.CostBase = _opitonData._mlebelBtntext;
    data._mlebelData = _opitonData._mlebelData;
    data._mPartData = _opitonData._mPartData;
    GameDataUtils::_currentPartDatas.push_back(data);
}

void DBManager::NewPlayerPartRows(std::vector<OptionData>& out,
                                  const std::vector<WorldBallData>& world, int length) {
    // Stops at the shorter of `length` and the table, so a short table gives fewer rows and no
    // read past its end.
    for (int i = 0; i < length && i < static_cast<int>(world.size()); ++i) {
        const WorldBallData& w = world[i];
        OptionData row;
        row._indexID = i;
        row._mStrID = w.Name;
        row._munitStr = w.UnitStr;
        row._mPartData = w.DataMin;
        row._mlebelData = w.TextData;
        row._mlebelBtntext = GameDataUtils::getBigInteger(static_cast<int>(w.CostBase), w.index0);
        row.isNeedGery = true;
        row.IsUpgrades = true;
        out.push_back(row);
        AddCurrentPartDatas(row);
    }
}

// Follows the same course as LoadLevelData: read, check all rows, then append them to
// outOptionLists and _currentPartDatas, or fall back to the starting rows.
void DBManager::LoadData(const std::string& keyWord, std::vector<OptionData>& outOptionLists,
                         const std::vector<WorldBallData>& inWorldData, int length) {
    SavedJson saved = SavedJson::Read(keyWord, true);
    if (saved.state == SavedJson::State::Present) {
        SavedFieldReader r(keyWord);
        const auto& list = saved.value;
        // The count must match exactly, unlike that of the vehicles, because the data rows are
        // told apart by position alone: with one row too few, a visible part would be taken for a
        // data row.
        if (list.size() != static_cast<std::size_t>(length))
            r.Fail("", "has " + std::to_string(list.size()) + " part rows instead of " +
                           std::to_string(length));
        std::vector<OptionData> rows;
        for (std::size_t i = 0; r.ok() && i < list.size(); ++i) {
            const auto& o = list[i];
            const std::string where = Row(i);
            const bool visible = i < static_cast<std::size_t>(kVisibleParts);
            auto id = r.Int(o, "_indexID", where, static_cast<int>(i), static_cast<int>(i));
            auto name = r.Text(o, "_mStrID", where, 64);
            auto unit = r.Text(o, "_munitStr", where, 64);
            auto effect = r.Float(o, "_mPartData", where, -kMaxPartValue, kMaxPartValue);
            auto shown = r.Float(o, "_mlebelData", where, -kMaxPartValue, kMaxPartValue);
            // The two data rows are never bought and may cost nothing.
            auto cost = r.Amount(o, "_mlebelBtntext", where, visible);
            auto level = r.Int(o, "_mPromotionLevel", where, 0, kMaxLevel);
            auto grey = r.Bool(o, "isNeedGery", where);
            auto lock = r.Bool(o, "isLock", where);
            auto upgrades = r.Bool(o, "isUpgrades", where);
            if (!r.ok()) break;
            // The effects follow the table's row order; a save from another order is not ours.
            if (i < inWorldData.size() && *name != inWorldData[i].Name) {
                r.Fail(where, "\"_mStrID\" is \"" + *name + "\" where the parts table has \"" +
                                  inWorldData[i].Name + "\"");
                break;
            }
            OptionData row;
            row._indexID = *id;
            row._mStrID = *name;
            row._munitStr = *unit;
            row._mPartData = *effect;
            row._mlebelData = *shown;
            row._mlebelBtntext = *cost;
            row._mPromotionLevel = *level;
            row.isNeedGery = *grey;
            row.isLock = *lock;
            row.IsUpgrades = *upgrades;
            rows.push_back(std::move(row));
        }
        if (r.ok()) {
            // The data rows get entries in _currentPartDatas too, and keep them when
            // LoadPartsUserdData trims the option list.
            for (const OptionData& row : rows) {
                outOptionLists.push_back(row);
                AddCurrentPartDatas(row);
            }
            return;
        }
        saved = {SavedJson::State::Damaged, {}, r.problem()};
    }
    if (saved.state == SavedJson::State::Damaged) SetDamagedAside(keyWord, saved.problem);
    NewPlayerPartRows(outOptionLists, inWorldData, length);
}

void DBManager::LoadPartsUserdData() {
    auto& parts = GameDataUtils::_PartsOptionData;
    LoadData("PartsUserdData", parts, GameDataUtils::_worldPartsDatas, kPartRows);
    if (parts.size() < 2) return;  // the parts table always has its two data rows
    // The copies are taken before the resize below destroys the originals, and in the order in
    // which ProgressJson::PartsUserdData writes them back.
    GameDataUtils::teenthClipPosData = parts[parts.size() - 2];
    GameDataUtils::NormalBallColliderData = parts[parts.size() - 1];
    // Leaves the visible rows. The next save appends the two data rows again, which restores the
    // count LoadData insists on.
    parts.resize(parts.size() - 2);
}
