/*
 * Copies the game's shared state into one JSON object without changing it. DumpGameState reads the
 * static members of GameDataUtils one after another and hands the two option lists to Rows, which
 * builds each entry with Row. The result is a snapshot: later changes in the game do not show in
 * it.
 */
#include "data/StateDump.h"

#include "data/GameDataUtils.h"

using nlohmann::json;

namespace {
// Amounts go in as decimal text, because many JSON readers hold numbers as doubles and lose digits
// above 2^53. The braces make an object only while each entry is a pair that starts with a string;
// one entry of another shape would turn the whole row into a list.
json Row(const OptionData& o) {
    return {{"_indexID", o._indexID},
            {"_mlebel", o._mlebel},
            {"_mStrID", o._mStrID},
            {"_mlebelPrice", o._mlebelPrice.ToString()},
            {"_mlebelBtntext", o._mlebelBtntext.ToString()},
            {"_mPromotionLevel", o._mPromotionLevel},
            {"isNeedGery", o.isNeedGery},
            {"isLock", o.isLock},
            {"IsUpgrades", o.IsUpgrades},
            {"isVedioState", o.isVedioState},
            {"_mlebelData", o._mlebelData},
            {"_mPartData", o._mPartData},
            {"isMAX", o.isMAX}};
}
json Rows(const std::vector<OptionData>& rows) {
    // Starting as an array makes an empty list come out as [], where a plain json value would be
    // null.
    json out = json::array();
    for (auto& r : rows)
        out.push_back(Row(r));
    return out;
}
}  // namespace

json DumpGameState() {
    using G = GameDataUtils;
    // Begins as null and becomes an object with the first assignment. Its keys are kept sorted, so
    // the order of the lines below does not affect the output.
    json j;
    j["_currentMoney"] = G::_currentMoney.ToString();
    j["_collectMoney"] = G::_collectMoney.ToString();
    j["_currentExp"] = G::_currentExp.ToString();
    j["_currentLevelMaxExp"] = G::_currentLevelMaxExp.ToString();
    j["_currentLevel"] = G::_currentLevel;
    j["_Diamond"] = G::_Diamond;
    const auto& bp = G::_achievementBuriedPoint;
    j["_achievementBuriedPoint"] = {{"_CurshedNum", bp._CurshedNum.ToString()},
                                    {"_TapAndBreak", bp._TapAndBreak.ToString()},
                                    {"_GatherIncome", bp._GatherIncome.ToString()},
                                    {"_LifeTimeCash", bp._LifeTimeCash.ToString()},
                                    {"_TimeInApp", bp._TimeInApp.ToString()},
                                    {"_BoostTime", bp._BoostTime.ToString()}};
    json buffs = json::array();
    // The list's order is kept, so a buff's position in the dump is its slot. Slot 4 is read again
    // further down, so the list must hold at least five entries.
    for (const BaseBuff& b : G::_AllBuffsList)
        buffs.push_back({{"duration", b.duration},
                         {"StrID", b.StrID},
                         {"Multi", b.Multi},
                         {"isPermanent", b.isPermanent},
                         {"mlevel", b.mlevel}});
    j["_AllBuffsList"] = buffs;
    // The truck is buff slot 4: its loads and the seconds its delivery has still to go.
    j["truck"] = {{"loads", G::_AllBuffsList[4].mlevel},
                  {"secondsLeft", G::_AllBuffsList[4].duration}};
    json achievements = json::array();
    for (const CurrentAchievementData& a : G::_currentAchievementsDatas)
        achievements.push_back({{"_StrID", a._StrID},
                                {"_mLevel", a._mLevel},
                                {"_reworldNum", a._reworldNum},
                                {"_targetNum", a._targetNum.ToString()}});
    j["_currentAchievementsDatas"] = achievements;
    // Both lists share Row, so a field added there shows up in both.
    j["_ballOptionData"] = Rows(G::_ballOptionData);
    j["_PartsOptionData"] = Rows(G::_PartsOptionData);
    // From here on the members are stored as they are, with no conversion to text.
    j["LoopCreateBallTime"] = G::LoopCreateBallTime;
    j["normalBallRadio"] = G::normalBallRadio;
    j["GravityFoce"] = G::GravityFoce;
    j["FastCashCD"] = G::FastCashCD;
    j["timeD_value"] = G::timeD_value;
    j["IsinGuidance"] = G::IsinGuidance;
    j["isMonryCome"] = G::isMonryCome;
    j["isInOfflinePanel"] = G::isInOfflinePanel;
    j["isHasGuidedScore"] = G::isHasGuidedScore;
    j["isGuidedScoreClose"] = G::isGuidedScoreClose;
    j["CountTimeToColdDownTime"] = G::CountTimeToColdDownTime;
    j["randomFreetime"] = G::randomFreetime;
    j["isLevelMode"] = G::isLevelMode;
    j["CurrentLanguage"] = G::CurrentLanguage;
    return j;
}
