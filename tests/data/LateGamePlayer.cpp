/*
 * Overwrites the shared GameDataUtils state with late-game values, using the loaded tables as the
 * starting point. Single values are set first; then each vehicle, part and achievement is copied
 * out, changed and written back. The option rows and the matching current data receive the same
 * figures, so the two views of an item agree. Rows are changed from their present values, so a
 * second call without resetting them raises prices further.
 */
#include "data/LateGamePlayer.h"

#include "data/GameDataUtils.h"

using platform::BigInteger;
using G = GameDataUtils;

void MakeLateGamePlayer() {
    G::IsinGuidance = false;
    G::_currentMoney = *BigInteger::Parse("98765432109876543210987654321098765432100");
    G::_collectMoney = *BigInteger::Parse("1234567890123456789012345");
    G::_currentLevel = 180;
    G::_currentLevelMaxExp = *BigInteger::Parse("5555555555555555555555555555");
    G::_currentExp = *BigInteger::Parse("4444444444444444444444444444");
    // Derived from the level's maximum experience, so it has to follow that assignment.
    G::unitlength = G::getBigIntegerIndex(G::_currentLevelMaxExp);
    G::set_currentDiamond(1234.5f);
    G::FastCashCD = -86000;  // came back after a day away
    G::isHasGuidedScore = true;
    G::isGuidedScoreClose = 3;
    G::CountTimeToColdDownTime = 41;
    G::randomFreetime = 7;
    // The fourth value has 26 digits, too many for a 64-bit integer, so it is parsed from text.
    G::_achievementBuriedPoint = {
        BigInteger(765432), BigInteger(23456),
        BigInteger(3456),   *BigInteger::Parse("99999999999999999999999999"),
        BigInteger(864000), BigInteger(54321)};
    for (std::size_t k = 0; k < G::_ballOptionData.size(); ++k) {
        OptionData row = G::_ballOptionData[k];
        CurrentBallData data = G::_currentBallDatas[k];
        const WorldBallData& w = G::_worldBallDatas[k];
        // Later kinds get fewer steps: 300 for k = 0, 250 for k = 5. The cast keeps the
        // subtraction signed, so a large k would give no steps instead of wrapping around.
        for (int n = 0; n < 300 - static_cast<int>(k) * 10; ++n) {
            data.WorthBase = G::MultiplyBigInteger(data.WorthBase, static_cast<int>(w.WorthFactor));
            data.CostBase = G::MultiplyBigInteger(data.CostBase, static_cast<int>(w.CostFactor));
        }
        // Despite the field names, the price field takes the worth and the button text takes the
        // cost.
        row._mlebelPrice = data.WorthBase;
        row._mlebelBtntext = data.CostBase;
        row.isLock = false;
        row.IsUpgrades = true;
        // Alternates by row, so both states occur: true for 0, 2, 4 and false for 1, 3, 5.
        row.isNeedGery = k % 2 == 0;
        row._mPromotionLevel = static_cast<int>(k);
        G::_ballOptionData[k] = row;
        G::_currentBallDatas[k] = data;
    }
    for (std::size_t k = 0; k < G::_PartsOptionData.size(); ++k) {
        OptionData row = G::_PartsOptionData[k];
        const WorldBallData& w = G::_worldPartsDatas[k];
        // One below the maximum. With LvMax 10, DataMin 1 and Inter 0.5, the level is 9 and the
        // value 1 + 0.5 * 9 = 5.5.
        row._mPromotionLevel = w.LvMax - 1;
        row._mPartData = w.DataMin + w.Inter * static_cast<float>(w.LvMax - 1);
        row._mlebelData = w.TextData + w.TextInter * static_cast<float>(w.LvMax - 1);
        // Grows by a further factor of 1000 per row: a million times for k = 0, a thousand million
        // for k = 1.
        row._mlebelBtntext = row._mlebelBtntext * BigInteger(1000).pow(static_cast<int>(k) + 2);
        row.isNeedGery = false;
        G::_PartsOptionData[k] = row;
        CurrentPartData part = G::_currentPartDatas[k];
        part._mPartData = row._mPartData;
        part._mlebelData = row._mlebelData;
        part.CostBase = row._mlebelBtntext;
        G::_currentPartDatas[k] = part;
    }
    G::teenthClipPosData._mPartData = 0.95f;
    G::NormalBallColliderData._mPartData = 0.39f;
    // Replaces the whole list with varied entries, including a zero and a negative first value and
    // an empty name.
    G::_AllBuffsList = {
        BaseBuff{95, "8Multi", 8, false, 0},    BaseBuff{0, "CashX16", 28, true, 0},
        BaseBuff{25200, "CashX2", 6, false, 4}, BaseBuff{-3, "Firepower", 0, false, 0},
        BaseBuff{14000, "", 0, false, 5},       BaseBuff{7100, "Truck4Multi", 4, false, 0}};
    for (std::size_t i = 0; i < G::_currentAchievementsDatas.size(); ++i) {
        CurrentAchievementData a = G::_currentAchievementsDatas[i];
        const WorldAchievementsData& ladder = G::_worldAchievementsDatas[a._StrID];
        // The last rung but one: with 10 rungs the index is 8, leaving one to climb. The ladder
        // needs at least two rungs, or the index is negative.
        a._mLevel = static_cast<int>(ladder.ReworldNum.size()) - 2;
        a._reworldNum = ladder.ReworldNum[a._mLevel];
        a._targetNum = *BigInteger::Parse(ladder.TargetNum[a._mLevel]);
        G::_currentAchievementsDatas[i] = a;
        AchievementOptionData row = G::_achievementsData[i];
        row._reworldNum = a._reworldNum;
        // The target is a number in the current data but text in the option row, so it is
        // converted back.
        row._targetNum = a._targetNum.ToString();
        G::_achievementsData[i] = row;
    }
}
