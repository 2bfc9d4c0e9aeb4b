// Every field of the game's global state, with its value before anything is loaded. The store
// (GameDataUtils) reaches these fields by name; tests start from a fresh set.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "data/AchievementRecords.h"
#include "data/BallRecords.h"
#include "data/BuffRecords.h"
#include "data/EventRecords.h"
#include "data/LanguageInfor.h"
#include "data/NumberNotation.h"

struct GameState {
    // Balance and level (amounts in thousandths).
    BigInteger _currentMoney;
    BigInteger _collectMoney;
    BigInteger _currentExp;
    BigInteger _currentLevelMaxExp;
    int _currentLevel = 0;
    int unitlength = 0;
    std::string _Diamond = "0";

    // Progress counters.
    AchievementBuriedPoint _achievementBuriedPoint;
    int CountTimeToColdDownTime = 0;
    int randomFreetime = 0;

    // Configuration tables.
    std::vector<WorldBallData> _worldBallDatas;
    std::vector<WorldBallData> _worldPartsDatas;
    std::map<std::string, WorldAchievementsData> _worldAchievementsDatas;
    std::vector<std::string> companyUnitLst;
    RandomContent _randomContent;
    std::vector<RandomContentText> _randomContentText;
    RandomContentSp _randomContentSP;
    std::vector<RandomContentText> _randomContentTextSP;
    accelerate _accelerate;
    std::vector<DashboardData> _dashboardData;
    TruckAwardData _truckAwardData;
    std::map<std::string, StatisticsData> statisticsDatas;
    LanguageInfor _languageInfor;
    std::string CurrentLanguage = "EN";

    // Runtime rows.
    std::vector<CurrentBallData> _currentBallDatas;
    std::vector<CurrentPartData> _currentPartDatas;
    std::vector<CurrentAchievementData> _currentAchievementsDatas;
    std::vector<OptionData> _ballOptionData;
    std::vector<OptionData> _PartsOptionData;
    std::vector<AchievementOptionData> _achievementsData;
    std::vector<OptionData> _SettingsOptionData;
    std::vector<OptionData> _ShopOptionData;
    std::vector<OptionData> _BoostOptionData;
    std::array<BaseBuff, 6> _AllBuffsList{};
    OptionData teenthClipPosData;
    OptionData NormalBallColliderData;

    // Machine values derived from the parts.
    float LoopCreateBallTime = 4;
    float normalBallRadio = 0;
    float GravityFoce = 1;

    // Timers.
    std::int64_t FastCashCD = 0;
    std::int64_t timeD_value = 0;

    // Flags.
    bool IsinGuidance = false;
    bool isMonryCome = false;
    bool isInOfflinePanel = false;
    bool isShowGuidedScore = false;
    bool isHasGuidedScore = false;
    int isGuidedScoreClose = 0;
    // Level mode was chosen: income is collected by itself and the top bar shows the level.
    bool isLevelMode = false;
    int randomIndex = 0;

    // Other values.
    std::string _EvaluateUrl = "https://play.google.com/store/apps/details?id=com.scrapline.idle";
    BigInteger intshift = BigInteger(1000);

    // How amounts are written (data/NumberNotation.h).
    NumberNotation numberNotation = NumberNotation::Letters;
};
