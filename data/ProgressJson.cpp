/*
 * Reads the live game state in GameDataUtils and turns it into compact JSON text, one public
 * function for each saved key. DBManager's save methods hand each text to KeyStoreCustom, and its
 * loaders later check the same field names and row order, so a change of layout here has to be
 * matched there. Big amounts travel as text because they can outgrow a JSON number. Each public
 * function fills an ordered_json, which keeps the order of insertion, and ends in Dump.
 */
#include "data/ProgressJson.h"

#include <nlohmann/json.hpp>

#include "data/DecimalText.h"
#include "data/GameDataUtils.h"

using nlohmann::ordered_json;
using G = GameDataUtils;

namespace {

ordered_json Counters() {
    const AchievementBuriedPoint& p = G::_achievementBuriedPoint;
    ordered_json j;
    j["_CurshedNum"] = p._CurshedNum.ToString();
    j["_TapAndBreak"] = p._TapAndBreak.ToString();
    j["_GatherIncome"] = p._GatherIncome.ToString();
    j["_LifeTimeCash"] = p._LifeTimeCash.ToString();
    j["_TimeInApp"] = p._TimeInApp.ToString();
    j["_BoostTime"] = p._BoostTime.ToString();
    return j;
}

// Shared by the visible parts and the two data rows, so that LoadData can read them all in one
// loop. The member IsUpgrades is stored as "isUpgrades", and the loader looks for that spelling.
ordered_json PartRow(const OptionData& o) {
    ordered_json j;
    j["_indexID"] = o._indexID;
    j["_mStrID"] = o._mStrID;
    j["_munitStr"] = o._munitStr;
    j["_mPartData"] = DecimalText::ShortestDouble(o._mPartData);
    j["_mlebelData"] = DecimalText::ShortestDouble(o._mlebelData);
    j["_mlebelBtntext"] = o._mlebelBtntext.ToString();
    j["_mPromotionLevel"] = o._mPromotionLevel;
    j["isNeedGery"] = o.isNeedGery;
    j["isLock"] = o.isLock;
    j["isUpgrades"] = o.IsUpgrades;
    return j;
}

// Indent -1 puts everything on one line, and false leaves non-ASCII letters as UTF-8. The replace
// handler swaps invalid UTF-8 for U+FFFD; the default handler would throw in the middle of
// SaveData, before anything is committed.
std::string Dump(const ordered_json& j) {
    return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

namespace ProgressJson {

std::string UserData() {
    ordered_json j;
    j["_currentMoney"] = G::_currentMoney.ToString();
    j["_collectMoney"] = G::_collectMoney.ToString();
    j["_currentExp"] = G::_currentExp.ToString();
    j["_currentLevel"] = G::_currentLevel;
    j["_currentLevelMaxExp"] = G::_currentLevelMaxExp.ToString();
    j["_currentDiamond"] = DecimalText::ShortestDouble(G::_currentDiamond());
    j["FastCashCD"] = G::FastCashCD;
    j["isHasGuidedScore"] = G::isHasGuidedScore;
    j["isGuidedScoreClose"] = G::isGuidedScoreClose;
    j["CountTimeToColdDownTime"] = G::CountTimeToColdDownTime;
    j["randomFreetime"] = G::randomFreetime;
    j["isLevelMode"] = G::isLevelMode;
    j["jachievement"] = Counters();
    return Dump(j);
}

std::string FirstRunUserData() {
    ordered_json j;
    // These starting values are written out here, not read from GameDataUtils, so the text is the
    // same whatever the state holds.
    j["_currentMoney"] = "200000";
    j["_collectMoney"] = "0";
    j["_currentExp"] = "0";
    j["_currentLevel"] = 1;
    j["_currentLevelMaxExp"] = "52500";
    j["_currentDiamond"] = 0;
    j["CountTimeToColdDownTime"] = 0;
    j["randomFreetime"] = 0;
    j["FastCashCD"] = 0;
    j["IsinGuidance"] = true;
    j["isHasGuidedScore"] = false;
    j["isGuidedScoreClose"] = 0;
    ordered_json counters;
    // The same names as in Counters; adding one to a single list would make the two layouts
    // differ.
    for (const char* k : {"_CurshedNum", "_TapAndBreak", "_GatherIncome", "_LifeTimeCash",
                          "_TimeInApp", "_BoostTime"})
        counters[k] = "0";
    j["jachievement"] = counters;
    return Dump(j);
}

std::string LevelData() {
    ordered_json rows = ordered_json::array();
    // Rows go out in list order, and LoadLevelData accepts a row only when its _indexID equals its
    // position.
    for (const OptionData& o : G::_ballOptionData) {
        ordered_json j;
        j["_indexID"] = o._indexID;
        j["_mlebelPrice"] = o._mlebelPrice.ToString();
        j["_mlebelBtntext"] = o._mlebelBtntext.ToString();
        j["_mPromotionLevel"] = o._mPromotionLevel;
        j["isNeedGery"] = o.isNeedGery;
        j["isLock"] = o.isLock;
        j["isUpgrades"] = o.IsUpgrades;
        rows.push_back(std::move(j));
    }
    return Dump(rows);
}

std::string PartsUserdData() {
    ordered_json rows = ordered_json::array();
    for (const OptionData& o : G::_PartsOptionData)
        rows.push_back(PartRow(o));
    // LoadPartsUserdData takes the last two rows off by position, so these follow the visible
    // parts, in this order. LoadData also compares each name with the table row at the same
    // position.
    rows.push_back(PartRow(G::teenthClipPosData));
    rows.push_back(PartRow(G::NormalBallColliderData));
    return Dump(rows);
}

std::string TimeBuffs() {
    ordered_json rows = ordered_json::array();
    for (const BaseBuff& b : G::_AllBuffsList) {
        ordered_json j;
        // An empty StrID is stored as null, not as "". Both branches build an ordered_json because
        // the two sides of ?: need a common type.
        j["StrID"] = b.StrID.empty() ? ordered_json(nullptr) : ordered_json(b.StrID);
        j["Multi"] = b.Multi;
        j["duration"] = b.duration;
        j["isPermanent"] = b.isPermanent;
        j["mlevel"] = b.mlevel;
        rows.push_back(std::move(j));
    }
    return Dump(rows);
}

std::string AchievementsData() {
    ordered_json rows = ordered_json::array();
    for (const CurrentAchievementData& a : G::_currentAchievementsDatas) {
        ordered_json j;
        j["_StrID"] = a._StrID;
        j["_mLevel"] = a._mLevel;
        j["_reworldNum"] = a._reworldNum;
        j["_targetNum"] = a._targetNum.ToString();
        rows.push_back(std::move(j));
    }
    return Dump(rows);
}

}  // namespace ProgressJson
