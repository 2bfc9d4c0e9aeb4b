// The game's one global store: every Part reads and writes these fields by name, on the main
// thread. The fields live in one GameState so that tests can start from a fresh store.
// Amount helpers (text with unit suffixes, table factors in thousandths) are here too.
#pragma once

#include <optional>
#include <string>

#include "data/GameState.h"

class GameDataUtils {
  public:
    static GameState& state();
    // Back to the values before anything was loaded (tests, and a rebuilt game).
    static void ResetToInitialValues();

#define GAME_FIELD(type, name) static inline type& name = state().name;
    GAME_FIELD(BigInteger, _currentMoney)
    GAME_FIELD(BigInteger, _collectMoney)
    GAME_FIELD(BigInteger, _currentExp)
    GAME_FIELD(BigInteger, _currentLevelMaxExp)
    GAME_FIELD(int, _currentLevel)
    GAME_FIELD(int, unitlength)
    GAME_FIELD(std::string, _Diamond)
    GAME_FIELD(AchievementBuriedPoint, _achievementBuriedPoint)
    GAME_FIELD(int, CountTimeToColdDownTime)
    GAME_FIELD(int, randomFreetime)
    GAME_FIELD(std::vector<WorldBallData>, _worldBallDatas)
    GAME_FIELD(std::vector<WorldBallData>, _worldPartsDatas)
    using AchievementTable = std::map<std::string, WorldAchievementsData>;
    GAME_FIELD(AchievementTable, _worldAchievementsDatas)
    GAME_FIELD(std::vector<std::string>, companyUnitLst)
    GAME_FIELD(RandomContent, _randomContent)
    GAME_FIELD(std::vector<RandomContentText>, _randomContentText)
    GAME_FIELD(RandomContentSp, _randomContentSP)
    GAME_FIELD(std::vector<RandomContentText>, _randomContentTextSP)
    GAME_FIELD(accelerate, _accelerate)
    GAME_FIELD(std::vector<DashboardData>, _dashboardData)
    GAME_FIELD(TruckAwardData, _truckAwardData)
    using StatisticsTable = std::map<std::string, StatisticsData>;
    GAME_FIELD(StatisticsTable, statisticsDatas)
    GAME_FIELD(LanguageInfor, _languageInfor)
    GAME_FIELD(std::string, CurrentLanguage)
    GAME_FIELD(std::vector<CurrentBallData>, _currentBallDatas)
    GAME_FIELD(std::vector<CurrentPartData>, _currentPartDatas)
    GAME_FIELD(std::vector<CurrentAchievementData>, _currentAchievementsDatas)
    GAME_FIELD(std::vector<OptionData>, _ballOptionData)
    GAME_FIELD(std::vector<OptionData>, _PartsOptionData)
    GAME_FIELD(std::vector<AchievementOptionData>, _achievementsData)
    GAME_FIELD(std::vector<OptionData>, _SettingsOptionData)
    GAME_FIELD(std::vector<OptionData>, _ShopOptionData)
    GAME_FIELD(std::vector<OptionData>, _BoostOptionData)
    using BuffSlots = std::array<BaseBuff, 6>;
    GAME_FIELD(BuffSlots, _AllBuffsList)
    GAME_FIELD(OptionData, teenthClipPosData)
    GAME_FIELD(OptionData, NormalBallColliderData)
    GAME_FIELD(float, LoopCreateBallTime)
    GAME_FIELD(float, normalBallRadio)
    GAME_FIELD(float, GravityFoce)
    GAME_FIELD(std::int64_t, FastCashCD)
    GAME_FIELD(std::int64_t, timeD_value)
    GAME_FIELD(bool, IsinGuidance)
    GAME_FIELD(bool, isMonryCome)
    GAME_FIELD(bool, isInOfflinePanel)
    GAME_FIELD(bool, isShowGuidedScore)
    GAME_FIELD(bool, isHasGuidedScore)
    GAME_FIELD(int, isGuidedScoreClose)
    GAME_FIELD(bool, isLevelMode)
    GAME_FIELD(int, randomIndex)
    GAME_FIELD(std::string, _EvaluateUrl)
    GAME_FIELD(BigInteger, intshift)
#undef GAME_FIELD

    // The diamond balance, kept as the decimal text of a float.
    static float _currentDiamond();
    static void set_currentDiamond(float value);

    // The income multiplier of the buff slots: the sum of their multipliers, at least 1.
    static int IncomeMultiplier();

    // ---- Amounts -----------------------------------------------------------------------
    static BigInteger getBigInteger(int num, int unitNum);
    static BigInteger MultiplyBigInteger(const BigInteger& _integer0, const BigInteger& _integer1);
    static int getBigIntegerIndex(const BigInteger& bigNum);
    static std::int64_t getIntByUnit(const BigInteger& bigNum, int unit);
    // Decimal text to an amount; text that is not a decimal integer is logged and reads as 0.
    static BigInteger GetBigIntegerInString(const std::string& strInt);
    static std::optional<BigInteger> TryGetBigIntegerInString(const std::string& strInt);
    static std::string getUnitOnePointString(const BigInteger& bigNum, int decimalPlace);
    static std::string getUnitSpaceString(const BigInteger& bigNum, int needUnitNum);
    static std::string getUnitString(const BigInteger& bigNum);

    // ---- Languages ---------------------------------------------------------------------
    // The current language's text of a word or label, or the key itself when it has none.
    static std::string GetUnitLanguageStr(const std::string& key);
};
