// The six achievements against their targets. The counters grow where the play happens (the
// line, the collect button, the game controller's clock, the speed-up); this check only
// compares, flags the rows that can be collected and tells the main screen whether to show
// its badge. Collecting is the achievements panel's.
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"

using platform::BigInteger;

const BigInteger* MapRoot::AchievementCounter(const std::string& id) {
    const AchievementBuriedPoint& p = GameDataUtils::_achievementBuriedPoint;
    if (id == "Curshed") return &p._CurshedNum;
    if (id == "TapAndBreak") return &p._TapAndBreak;
    if (id == "GatherIncome") return &p._GatherIncome;
    if (id == "LifeTimeCash") return &p._LifeTimeCash;
    if (id == "TimeInApp") return &p._TimeInApp;
    if (id == "BoostTime") return &p._BoostTime;
    return nullptr;
}

BigInteger MapRoot::AchievementGoal(const std::string& id, const BigInteger& target) {
    return id == "LifeTimeCash" ? target * BigInteger(1000) : target;
}

bool MapRoot::AchievementGoalReached(const std::string& id, const BigInteger& counter,
                                     const BigInteger& target) {
    if (id != "LifeTimeCash") return counter >= target;
    // Checked every two seconds: the goal is worked out in a number kept for it, which after
    // the first checks has the room it needs.
    static const BigInteger thousand(1000);
    static BigInteger goal;
    goal = target;
    goal *= thousand;
    return counter >= goal;
}

void MapRoot::LoopCheckAchievementState() {
    CheckAchievementState();
    Schedule(&MapRoot::LoopCheckAchievementState, 2.0f, "LoopCheckAchievementState");
}

void MapRoot::CheckAchievementState() {
    AchievemrntEventObj.iShow = false;
    auto& current = GameDataUtils::_currentAchievementsDatas;
    auto& rows = GameDataUtils::_achievementsData;
    const auto& ladders = GameDataUtils::_worldAchievementsDatas;
    for (std::size_t i = 0; i < current.size() && i < rows.size(); ++i) {
        const CurrentAchievementData& c = current[i];
        AchievementOptionData& r = rows[i];
        auto ladder = ladders.find(r._StrID);
        const int levels =
            ladder == ladders.end() ? 0 : static_cast<int>(ladder->second.ReworldNum.size());
        if (c._mLevel >= levels - 1) r.isMAX = true;
        const BigInteger* counter = AchievementCounter(c._StrID);
        // A row at its last level has nothing left to pay: no badge for it.
        r.canGather =
            !r.isMAX && counter && AchievementGoalReached(c._StrID, *counter, c._targetNum);
        if (r.canGather) AchievemrntEventObj.iShow = true;
    }
    // The name made once: the check runs every two seconds.
    static const std::string kShowTips = "ShowAchievementTips";
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(kShowTips, &AchievemrntEventObj);
}
