// Achievement ladders, progress and lifetime counters.
#pragma once

#include <string>
#include <vector>

#include "core/BigInteger.h"

using platform::BigInteger;

struct WorldAchievementsData {
    std::vector<int> ReworldNum;         // diamonds for each level
    std::vector<std::string> TargetNum;  // decimal target of each level
};

struct CurrentAchievementData {
    std::string _StrID;
    int _mLevel = 0;
    int _reworldNum = 0;
    BigInteger _targetNum;
};

struct AchievementOptionData {
    std::string _StrID;
    std::string _mLebel;
    int _reworldNum = 0;
    std::string _targetNum;
    std::string _unitStr;
    bool canGather = false;
    bool isMAX = false;
};

// The six lifetime counters behind the achievements.
struct AchievementBuriedPoint {
    BigInteger _CurshedNum;
    BigInteger _TapAndBreak;
    BigInteger _GatherIncome;
    BigInteger _LifeTimeCash;
    BigInteger _TimeInApp;
    BigInteger _BoostTime;
};
