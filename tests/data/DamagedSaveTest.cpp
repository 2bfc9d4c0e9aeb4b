// Saved progress that cannot be read: each damaged key is kept aside under a key that says
// when and why, named in an error with its field, and replaced by its first-run values,
// while the other keys load as they were.
#include <gtest/gtest.h>

#include <functional>

#include "data/DataTestSupport.h"
#include "data/LateGamePlayer.h"

using nlohmann::json;
using platform::BigInteger;
using platform::Prefs;
using G = GameDataUtils;

namespace {

// One way to spoil one key. The function gets the parsed value of a good save and returns the raw
// text to store, so it can return broken JSON as easily as a wrong field.
struct Damage {
    const char* key;
    std::function<std::string(json saved)> damage;  // from the valid saved value
    const char* named;                              // what the error must name
};

// Changes one field and leaves the rest of the value valid, so the load can only object to that
// field. The value is taken by copy and goes back as text, the form in which the store holds it.
std::string Set(json saved, const json::json_pointer& at, json value) {
    saved[at] = std::move(value);
    return saved.dump();
}

// Finds the copies by prefix, since the rest of the name depends on the time of the load:
// "TimeBuffs.damaged-20261223-161500" belongs to "TimeBuffs".
std::vector<std::string> AsideKeys(const std::string& key) {
    std::vector<std::string> found;
    for (const std::string& k : Prefs::Keys())
        if (k.rfind(key + ".damaged-", 0) == 0) found.push_back(k);
    return found;
}

class DamagedSave : public DataTest {
  protected:
    // A late-game player's save in the store.
    void SaveLateGamePlayer() {
        // Load has to come first, because it creates the manager that db() hands out and fills the
        // data that the late-game player is built on.
        ASSERT_TRUE(Load().ok);
        MakeLateGamePlayer();
        ASSERT_TRUE(db().SaveData());
        // Kept to tell later whether the money came from the save or from the first-run values.
        lateMoney_ = G::_currentMoney;
    }
    BigInteger lateMoney_;
};

}  // namespace

TEST_F(DamagedSave, EachKindOfDamageFallsBackForThatKeyAlone) {
    using P = json::json_pointer;
    // Each row pairs a key with a damage and the words expected in the log. List rows are named by
    // their position from 0, so a change at "/3/_indexID" must be reported as "[3]".
    const std::vector<Damage> cases = {
        {"UserData", [](json s) { return s.dump().substr(0, 40); }, "not valid JSON"},
        {"UserData", [](json) { return "[]"; }, "not a JSON object"},
        {"UserData", [](json s) { return Set(s, P("/_currentMoney"), "-5"); }, "\"_currentMoney\""},
        {"UserData", [](json s) { return Set(s, P("/_currentMoney"), std::string(5000, '9')); },
         "\"_currentMoney\" has 5000 digits"},
        {"UserData", [](json s) { return Set(s, P("/_currentLevel"), "7"); },
         "\"_currentLevel\" is not a whole number"},
        {"UserData", [](json s) { return Set(s, P("/_currentLevel"), 99999999); },
         "\"_currentLevel\" is out of range"},
        {"UserData", [](json s) { return Set(s, P("/_currentDiamond"), -1); },
         "\"_currentDiamond\" is out of range"},
        {"UserData",
         [](json s) {
             s["jachievement"].erase("_TimeInApp");
             return s.dump();
         },
         "\"_TimeInApp\" is missing"},
        {"UserData", [](json s) { return Set(s, P("/_currentLevelMaxExp"), "0"); },
         "\"_currentLevelMaxExp\" must be above 0"},
        {"LevelData", [](json) { return "not json"; }, "not valid JSON"},
        {"LevelData", [](json) { return "[]"; }, "is an empty list"},
        {"LevelData", [](json s) { return Set(s, P("/3/_indexID"), 4); }, "[3]: \"_indexID\""},
        {"LevelData", [](json s) { return Set(s, P("/2/_mlebelBtntext"), "0"); },
         "[2]: \"_mlebelBtntext\" must be above 0"},
        {"LevelData", [](json s) { return Set(s, P("/0/isLock"), "no"); },
         "[0]: \"isLock\" is not true or false"},
        {"LevelData",
         [](json s) {
             // Repeating the last row leaves every single row readable, so only the number of rows
             // is wrong.
             s.push_back(s.back());
             return s.dump();
         },
         "vehicle rows"},
        {"PartsUserdData",
         [](json s) {
             // Removes the tenth row, which leaves the nine that the message counts.
             s.erase(9);
             return s.dump();
         },
         "9 part rows"},
        {"PartsUserdData", [](json s) { return Set(s, P("/1/_mStrID"), "Gravity"); },
         "[1]: \"_mStrID\" is \"Gravity\""},
        {"PartsUserdData", [](json s) { return Set(s, P("/4/_mPartData"), 1e30); },
         "[4]: \"_mPartData\" is out of range"},
        {"TimeBuffs", [](json) { return "{}"; }, "not a JSON list"},
        {"TimeBuffs", [](json s) { return Set(s, P("/2/Multi"), -1); }, "[2]: \"Multi\""},
        {"TimeBuffs", [](json s) { return Set(s, P("/4/mlevel"), 9); }, "[4]: \"mlevel\""},
        {"AchievementsData", [](json s) { return Set(s, P("/1/_StrID"), "Flying"); },
         "[1]: \"_StrID\" is not an achievement"},
        {"AchievementsData", [](json s) { return Set(s, P("/1/_StrID"), "Curshed"); },
         "saved twice"},
        {"AchievementsData", [](json s) { return Set(s, P("/0/_mLevel"), 99); },
         "[0]: \"_mLevel\" is out of range"},
        {"AchievementsData", [](json s) { return Set(s, P("/5/_targetNum"), "12x"); },
         "[5]: \"_targetNum\""},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.named);
        // Starts each case with an empty store. Without this the copy kept aside by an earlier
        // case for the same key would still be there, and the count of one below would fail.
        SetUp();
        SaveLateGamePlayer();
        const std::string damaged = c.damage(Saved(c.key));
        Prefs::SetString(c.key, damaged);
        // Commits the damaged text before loading, so that unsaved changes found after the load
        // can only come from the load itself.
        Prefs::Save();

        // Capturing starts after the good save was made, so the text searched below comes from the
        // load of the damaged one.
        LogCapture log;
        ASSERT_TRUE(Load().ok);
        EXPECT_NE(log.text().find(std::string("saved progress is damaged: ") + c.key),
                  std::string::npos)
            << log.text();
        EXPECT_NE(log.text().find(c.named), std::string::npos) << log.text();
        auto aside = AsideKeys(c.key);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Prefs::GetString(aside[0]), damaged);
        EXPECT_FALSE(Prefs::store()->HasUnsavedChanges());  // the move is committed at once

        const std::string key = c.key;
        // Each line compares "this late-game value survived" with "another key was damaged". With
        // LevelData damaged, vehicle 5 must have lost its upgrade flag, while the money, part,
        // buff and achievement values must all still be there.
        EXPECT_EQ(G::_currentMoney == lateMoney_, key != "UserData");
        EXPECT_EQ(G::_ballOptionData[5].IsUpgrades, key != "LevelData");
        EXPECT_EQ(G::_PartsOptionData[2]._mPromotionLevel != 0, key != "PartsUserdData");
        EXPECT_EQ(G::_AllBuffsList[1].Multi != 0, key != "TimeBuffs");
        EXPECT_EQ(G::_currentAchievementsDatas[0]._mLevel != 0, key != "AchievementsData");
        EXPECT_FALSE(G::IsinGuidance);  // the player owns vehicles: no tutorial
        // Fresh user data is written back during the load, with the first-run money as text. The
        // other damaged keys are just removed from the store.
        if (key == "UserData")
            EXPECT_EQ(Saved("UserData")["_currentMoney"], "200000");
        else
            EXPECT_FALSE(Prefs::HasKey(key));

        // The next start finds nothing to trip over and keeps the damaged copy.
        ASSERT_TRUE(Load().ok);
        EXPECT_EQ(AsideKeys(c.key), aside);
    }
}

TEST_F(DamagedSave, ANumberWhereTheProgressTextBelongsIsKeptAsANumber) {
    SaveLateGamePlayer();
    // Replaces the saved text by a float under the same key. The value 3.5 has an exact binary
    // form, so the equality check at the end needs no tolerance.
    Prefs::SetFloat("TimeBuffs", 3.5f);
    LogCapture log;
    ASSERT_TRUE(Load().ok);
    EXPECT_NE(log.text().find("TimeBuffs: holds a number"), std::string::npos) << log.text();
    auto aside = AsideKeys("TimeBuffs");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Prefs::GetFloat(aside[0]), 3.5f);
}

// Here the store holds nothing but a cut-off UserData, so no owned vehicles speak against the
// tutorial, unlike in the late-game cases above. The flag must also reach the store, not just
// memory.
TEST_F(DamagedSave, DamagedUserDataOfANewPlayerStartsTheTutorialAgain) {
    Prefs::SetString("UserData", "{\"_currentMoney\":");
    ASSERT_TRUE(Load().ok);
    EXPECT_TRUE(G::IsinGuidance);
    EXPECT_EQ(Saved("UserData")["IsinGuidance"], true);
    EXPECT_EQ(AsideKeys("UserData").size(), 1u);
}

TEST_F(DamagedSave, TwoDamagesInTheSameSecondKeepBothCopies) {
    // Holds the clock at 16:15:00 UTC, so both loads want the same name for their copy. The second
    // one has to take the suffix "-2" instead of overwriting the first.
    platform::Clock::Pin(std::chrono::system_clock::from_time_t(1798042500));  // 2026-12-23
    Prefs::SetString("TimeBuffs", "first");
    ASSERT_TRUE(Load().ok);
    Prefs::SetString("TimeBuffs", "second");
    ASSERT_TRUE(Load().ok);
    // Gives the real time back to the tests that run after this one.
    platform::Clock::Unpin();
    EXPECT_EQ(Prefs::GetString("TimeBuffs.damaged-20261223-161500"), "first");
    EXPECT_EQ(Prefs::GetString("TimeBuffs.damaged-20261223-161500-2"), "second");
}
