// Saving and loading the player's progress: the first run, a returning player, the tutorial.
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/LateGamePlayer.h"
#include "data/ProgressJson.h"

using platform::BigInteger;
using platform::Prefs;
using G = GameDataUtils;

namespace {

// The order must match Snapshot, since one test pairs the two by index.
const char* const kProgressKeys[] = {"UserData", "LevelData", "PartsUserdData", "TimeBuffs",
                                     "AchievementsData"};

// Every saved field, as the game writes it.
std::vector<std::string> Snapshot() {
    // Built from the state in memory, not read from the store, so it can be compared before a
    // save, after a load and with the stored text.
    return {ProgressJson::UserData(), ProgressJson::LevelData(), ProgressJson::PartsUserdData(),
            ProgressJson::TimeBuffs(), ProgressJson::AchievementsData()};
}

class SavedProgress : public DataTest {};

}  // namespace

TEST_F(SavedProgress, FirstRunStartsTheTutorialAndWritesOnlyTheUserData) {
    ASSERT_TRUE(Load().ok);
    auto user = Saved("UserData");
    // Money is counted in thousandths, so this is 200 cash. It is stored as text because a
    // BigInteger can outgrow JSON's numbers.
    EXPECT_EQ(user["_currentMoney"], "200000");
    EXPECT_EQ(user["IsinGuidance"], true);
    EXPECT_EQ(user["_currentLevelMaxExp"], "52500");
    for (const char* key : {"LevelData", "PartsUserdData", "TimeBuffs", "AchievementsData"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;

    EXPECT_TRUE(G::IsinGuidance);
    EXPECT_EQ(G::_currentMoney, BigInteger(200000));
    EXPECT_EQ(G::_currentLevel, 1);
    // One row for each kind in the table, even though nothing has been bought yet.
    ASSERT_EQ(G::_ballOptionData.size(), G::_worldBallDatas.size());
    for (const OptionData& row : G::_ballOptionData) {
        EXPECT_TRUE(row.isLock);
        EXPECT_FALSE(row.IsUpgrades);
    }
    EXPECT_EQ(G::_currentBallDatas[0].CostBase, G::_ballOptionData[0]._mlebelBtntext);
    EXPECT_EQ(G::_PartsOptionData.size(), 8u);
    // All ten table rows are here, but only eight become options on screen. Rows 8 and 9 are held
    // in the two separate data rows checked below.
    EXPECT_EQ(G::_currentPartDatas.size(), 10u);
    EXPECT_EQ(G::teenthClipPosData._mStrID, G::_worldPartsDatas[8].Name);
    EXPECT_EQ(G::NormalBallColliderData._mStrID, G::_worldPartsDatas[9].Name);
    // At level 0 a part's value is the table's minimum.
    EXPECT_FLOAT_EQ(G::teenthClipPosData._mPartData, G::_worldPartsDatas[8].DataMin);
    ASSERT_EQ(G::_currentAchievementsDatas.size(), 6u);
    for (const auto& a : G::_currentAchievementsDatas)
        EXPECT_EQ(a._mLevel, 0);
    for (const BaseBuff& b : G::_AllBuffsList)
        EXPECT_EQ(b.Multi, 0);
}

TEST_F(SavedProgress, EveryKeyComesBackAsItWasSaved) {
    ASSERT_TRUE(Load().ok);
    MakeLateGamePlayer();
    const auto before = Snapshot();
    // Copies, because loading overwrites both globals.
    const OptionData clip = G::teenthClipPosData, collider = G::NormalBallColliderData;
    ASSERT_TRUE(db().SaveData());
    for (const char* key : kProgressKeys)
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
    // The flag is in the first-run save only. A save without it belongs to a player who is past
    // the tutorial, which is why the load below leaves IsinGuidance false.
    EXPECT_FALSE(Saved("UserData").contains("IsinGuidance"));

    // Has to exist before the load to catch what the load logs.
    LogCapture log;
    ASSERT_TRUE(Load().ok);
    EXPECT_EQ(log.text().find("damaged"), std::string::npos) << log.text();
    // Compares the text of all five keys, so every field the game writes is covered without being
    // named here.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(G::IsinGuidance);
    // The two data rows are written last and come back apart from the eight visible parts.
    EXPECT_EQ(G::_PartsOptionData.size(), 8u);
    EXPECT_EQ(G::teenthClipPosData._mStrID, clip._mStrID);
    EXPECT_FLOAT_EQ(G::teenthClipPosData._mPartData, 0.95f);
    EXPECT_EQ(G::NormalBallColliderData._mStrID, collider._mStrID);
    EXPECT_FLOAT_EQ(G::NormalBallColliderData._mPartData, 0.39f);
    ASSERT_EQ(G::_currentPartDatas.size(), 10u);
    EXPECT_FLOAT_EQ(G::_currentPartDatas[8]._mPartData, 0.95f);
    // Derived and mirrored values follow the saved ones.
    EXPECT_EQ(G::unitlength, G::getBigIntegerIndex(G::_currentLevelMaxExp));
    EXPECT_FLOAT_EQ(G::_currentDiamond(), 1234.5f);
    // Price and cost stand both in the option rows, which are saved, and in the current data,
    // which has to be brought in line with them.
    for (std::size_t k = 0; k < G::_ballOptionData.size(); ++k) {
        EXPECT_EQ(G::_currentBallDatas[k].WorthBase, G::_ballOptionData[k]._mlebelPrice);
        EXPECT_EQ(G::_currentBallDatas[k].CostBase, G::_ballOptionData[k]._mlebelBtntext);
    }
    EXPECT_EQ(G::_achievementsData[0]._unitStr, db().AchievementsUnitStr["Curshed"]);

    // A second save of what was loaded writes the same text.
    const auto again = Snapshot();
    ASSERT_TRUE(db().SaveData());
    // Loading must lose and add nothing, or the save would drift a little each time the game is
    // started.
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(Prefs::GetString(kProgressKeys[i]), again[i]) << kProgressKeys[i];
}

TEST_F(SavedProgress, NothingIsSavedWhileTheTutorialRuns) {
    ASSERT_TRUE(Load().ok);
    ASSERT_TRUE(G::IsinGuidance);
    const std::string firstRun = Prefs::GetString("UserData");
    // A change that exists only in memory; neither SaveData nor quitting may carry it to the
    // store.
    G::_currentMoney = BigInteger(5000000);
    EXPECT_FALSE(db().SaveData());
    // Quitting goes through the same refusal as an ordinary save.
    db().OnApplicationQuit();
    EXPECT_EQ(Prefs::GetString("UserData"), firstRun);
    for (const char* key : {"LevelData", "PartsUserdData", "TimeBuffs", "AchievementsData"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;

    // Closed in the middle of the tutorial: the next start begins it again.
    ASSERT_TRUE(Load().ok);
    EXPECT_TRUE(G::IsinGuidance);
    // The 5000000 from above is gone: the load starts over from the first-run amount.
    EXPECT_EQ(G::_currentMoney, BigInteger(200000));

    // Once it ends, quitting saves everything.
    G::IsinGuidance = false;
    db().OnApplicationQuit();
    for (const char* key : kProgressKeys)
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
}

TEST_F(SavedProgress, AReturningPlayerKeepsTheSaveAndSkipsTheTutorial) {
    ASSERT_TRUE(Load().ok);
    // Without this SaveData would refuse and the test would have nothing to load.
    G::IsinGuidance = false;
    OptionData first = G::_ballOptionData[0];
    first.isLock = false;
    first.IsUpgrades = true;
    G::_ballOptionData[0] = first;
    // Differs from the first-run 200000, so a load that fell back to the defaults would be
    // noticed.
    G::_currentMoney = BigInteger(51000);
    ASSERT_TRUE(db().SaveData());

    ASSERT_TRUE(Load().ok);
    EXPECT_FALSE(G::IsinGuidance);
    EXPECT_EQ(G::_currentMoney, BigInteger(51000));
    EXPECT_TRUE(G::_ballOptionData[0].IsUpgrades);
    EXPECT_FALSE(G::_ballOptionData[0].isLock);
}

TEST_F(SavedProgress, OlderSavesFillInWhatTheyLack) {
    // Written before some fields and kinds existed; absent fields take their defaults.
    Prefs::SetString(
        "UserData",
        R"({"_currentMoney":"900","_collectMoney":"0","_currentDiamond":3,)"
        R"("FastCashCD":0,"jachievement":{"_CurshedNum":"1","_TapAndBreak":"2",)"
        R"("_GatherIncome":"3","_LifeTimeCash":"4","_TimeInApp":"5","_BoostTime":"6"}})");
    // Only the first kind has a row. The key is spelled isUpgrades here, although the member is
    // IsUpgrades; the saved spelling is what old saves depend on.
    Prefs::SetString(
        "LevelData",
        R"([{"_indexID":0,"_mlebelPrice":"1100","_mlebelBtntext":"172500",)"
        R"("_mPromotionLevel":0,"isNeedGery":false,"isLock":false,"isUpgrades":true}])");
    Prefs::SetString("AchievementsData",
                     R"([{"_StrID":"Curshed","_mLevel":2,"_reworldNum":15,"_targetNum":""}])");
    // An empty slot is saved with a null StrID, and neither row has an mlevel. Both must load
    // without being taken for damage.
    Prefs::SetString("TimeBuffs",
                     R"([{"StrID":null,"Multi":0,"duration":0,"isPermanent":false},)"
                     R"({"StrID":"CashX4","Multi":4,"duration":0,"isPermanent":true}])");
    ASSERT_TRUE(Load().ok);
    // Level, experience and its limit are absent above, so these are the defaults, the same 52500
    // that a first run writes.
    EXPECT_EQ(G::_currentLevel, 1);
    EXPECT_EQ(G::_currentLevelMaxExp, BigInteger(52500));
    EXPECT_EQ(G::_currentExp, BigInteger(0));
    EXPECT_FALSE(G::IsinGuidance);
    EXPECT_EQ(G::_achievementBuriedPoint._BoostTime, BigInteger(6));
    // One saved kind; the table's other kinds join locked.
    ASSERT_EQ(G::_ballOptionData.size(), G::_worldBallDatas.size());
    EXPECT_TRUE(G::_ballOptionData[0].IsUpgrades);
    EXPECT_TRUE(G::_ballOptionData[1].isLock);
    // An empty saved target reads as 0; the kinds the save lacks start at level 0.
    ASSERT_EQ(G::_currentAchievementsDatas.size(), 6u);
    EXPECT_EQ(G::_currentAchievementsDatas[0]._mLevel, 2);
    EXPECT_EQ(G::_currentAchievementsDatas[0]._targetNum, BigInteger(0));
    // The save has only Curshed, so the second row is one that loading added.
    EXPECT_EQ(G::_currentAchievementsDatas[1]._mLevel, 0);
    EXPECT_EQ(G::_AllBuffsList[1].StrID, "CashX4");
    EXPECT_EQ(G::_AllBuffsList[1].mlevel, 0);
    EXPECT_EQ(G::_AllBuffsList[0].Multi, 0);
}

TEST_F(SavedProgress, AnEmptyAchievementListGivesFirstLevelRowsAndIsKeptAside) {
    Prefs::SetString("AchievementsData", "[]");
    ASSERT_TRUE(Load().ok);
    ASSERT_EQ(G::_currentAchievementsDatas.size(), 6u);
    EXPECT_EQ(G::_currentAchievementsDatas[3]._StrID, "LifeTimeCash");
    // The row starts at the first step of its kind's ladder.
    EXPECT_EQ(G::_currentAchievementsDatas[3]._targetNum.ToString(),
              G::_worldAchievementsDatas["LifeTimeCash"].TargetNum[0]);
    // Every save writes all six rows: an empty list is damage, kept aside like any other.
    EXPECT_FALSE(Prefs::HasKey("AchievementsData"));
    // Exactly one value is set aside, and keptAs is the key under which its original text can
    // still be read.
    ASSERT_EQ(Prefs::Health().setAside.size(), 1u);
    EXPECT_EQ(Prefs::GetString(Prefs::Health().setAside[0].keptAs), "[]");
}

TEST_F(SavedProgress, NothingIsSavedBeforeLoadingHasFinished) {
    Prefs::SetString("LevelData", "[1,2,3]");  // whatever is there must survive
    // A manager of its own on which Load has not been called, unlike the one behind db().
    DBManager early;
    // Rules out the tutorial as the reason for the refusal, so only the unfinished load is left.
    G::IsinGuidance = false;
    EXPECT_FALSE(early.SaveData());
    early.OnApplicationQuit();
    EXPECT_EQ(Prefs::GetString("LevelData"), "[1,2,3]");
    EXPECT_FALSE(Prefs::HasKey("UserData"));
}

TEST(DiamondText, IsTheShortestPlainTextThatReadsBackAsTheSameFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0, "0"}, {12.5f, "12.5"}, {160, "160"}, {1234.5f, "1234.5"}, {0.1f, "0.1"}};
    // The floats are compared exactly, because the text has to read back as the very same value.
    // The float nearest to 0.1 must give "0.1", not a longer run of digits such as 0.100000001.
    for (const auto& c : cases) {
        G::set_currentDiamond(c.value);
        EXPECT_EQ(G::_Diamond, c.text) << c.value;
        EXPECT_EQ(G::_currentDiamond(), c.value) << c.text;
    }
    // The amount is global and would otherwise carry over into later tests.
    G::set_currentDiamond(0);
}
