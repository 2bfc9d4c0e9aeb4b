// The achievements in the running game: the check against the targets and the main screen's
// badge, the rows' progress texts, collecting through the pointer up the ladder to "MAX", the
// press guard, the five-fold offer for a video, and the panel's design events.
#include <gtest/gtest.h>

#include <string>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "screens/GatherTestSupport.h"
#include "screens/SlowTrackTestSupport.h"
#include "screens/UIAchievements.h"
#include "screens/UIAchievementsOptionItem.h"
#include "screens/UIMainFactory.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::BigInteger;
using slow_track_testing::SlowTrackGameTest;

namespace {

// Drives the achievements through a booted game. A test gives an achievement its own ladder, sets
// a lifetime counter and calls CheckAchievementState, which marks the rows that have reached their
// target and raises the main screen's badge flag. The panel is opened afterwards, so its rows are
// filled from that state, and a collect then pays diamonds and moves the row to the next level.
// The counters, the ladders and the list of rows are static data shared with the game, so the
// order counter, check, open matters.
constexpr const char* kContent = "UI_Canvas/UI/UIAchievements/Scroll View/Content";

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

// Ladder, Row and Level cast the result straight to size_t, so they need an id that is in the
// list; -1 would turn into a huge index.
int IndexOf(const std::string& id) {
    const auto& rows = GameDataUtils::_currentAchievementsDatas;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]._StrID == id) return static_cast<int>(i);
    return -1;
}

class Achievements : public SlowTrackGameTest {
  protected:
    void SetUp() override {
        SlowTrackGameTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would run on a game that did not start.
        if (HasFatalFailure()) return;
        // Zeroed counters and diamonds let the tests compare exact sums and keep rows they do not
        // set up from becoming collectable.
        GameDataUtils::_achievementBuriedPoint = {};
        GameDataUtils::set_currentDiamond(0);
        map = MapRoot::_instance;
        ASSERT_EQ(GameDataUtils::_currentAchievementsDatas.size(), 6u);
    }
    // Gives achievement `id` a ladder of its own, at level 0.
    void Ladder(const std::string& id, std::vector<int> rewards, std::vector<std::string> targets) {
        // Three tables have to agree: the ladder itself, the current level with its reward and
        // target, and the row the panel shows. Both vectors must be non-empty because front() is
        // taken, and the first target must be a whole number that Parse accepts.
        GameDataUtils::_worldAchievementsDatas[id] = {rewards, targets};
        const auto i = static_cast<std::size_t>(IndexOf(id));
        const BigInteger first = *BigInteger::Parse(targets.front());
        GameDataUtils::_currentAchievementsDatas[i] = {id, 0, rewards.front(), first};
        AchievementOptionData& row = GameDataUtils::_achievementsData[i];
        row._reworldNum = rewards.front();
        row._targetNum = targets.front();
        row.isMAX = false;
        // Refreshes canGather for the new target. A test that changes a counter later has to run
        // the check again itself.
        map->CheckAchievementState();
    }
    const AchievementOptionData& Row(const std::string& id) const {
        return GameDataUtils::_achievementsData[static_cast<std::size_t>(IndexOf(id))];
    }
    int Level(const std::string& id) const {
        return GameDataUtils::_currentAchievementsDatas[static_cast<std::size_t>(IndexOf(id))]
            ._mLevel;
    }
    void OpenPanel() {
        gc->OpenUIAchievements();
        game->Frames(30);
    }
    // The list's row showing achievement `id`.
    UIAchievementsOptionItem* Cell(const std::string& id) const {
        platform::GameObject* content = platform::GameObject::FindInScenes(kContent);
        for (std::size_t i = 0; content && i < content->childCount(); ++i) {
            auto* cell = content->child(i)->GetComponent<UIAchievementsOptionItem>();
            // Rows are matched by the achievement they show, not by position, so the order of the
            // list does not matter. Null means that the panel is absent or that no active row
            // shows the id.
            if (cell && content->child(i)->activeInHierarchy() && cell->_CurrentItem._StrID == id)
                return cell;
        }
        return nullptr;
    }
    void Press(platform::Button* b) {
        // A failed ASSERT here ends Press only; the calling test carries on and fails at its next
        // expectation.
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(game->Click(b->gameObject()));
    }
    MapRoot* map = nullptr;
};

TEST_F(Achievements, LifetimeCashCountsInThousandthsAgainstItsTarget) {
    // The target is written in whole cash while the counter holds thousandths, so "5" is reached
    // at 5 * 1000 = 5000.
    Ladder("LifeTimeCash", {5, 10}, {"5", "10"});
    auto& cash = GameDataUtils::_achievementBuriedPoint._LifeTimeCash;
    // One thousandth short of the target. The other counters are zero, so the badge flag can only
    // come from this row.
    cash = BigInteger(4999);
    map->CheckAchievementState();
    EXPECT_FALSE(Row("LifeTimeCash").canGather);
    EXPECT_FALSE(map->AchievemrntEventObj.iShow);
    cash = BigInteger(5000);
    map->CheckAchievementState();
    EXPECT_TRUE(Row("LifeTimeCash").canGather) << "5 cash gathered is 5000 thousandths";
    EXPECT_TRUE(map->AchievemrntEventObj.iShow);
}

TEST_F(Achievements, TheMainScreensBadgeFollowsWithinTwoSeconds) {
    UIMainFactory* screen = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory")
                                ->GetComponent<UIMainFactory>();
    // 130 frames at 60 a second is just over two seconds, long enough for the screen to settle
    // with nothing to collect.
    game->Frames(130);
    EXPECT_FALSE(screen->uiAchievementHas->gameObject()->activeSelf());
    // The game's own ladder is used here, so the number has to be beyond its first target. No
    // check is called by hand: the screen must notice by itself.
    GameDataUtils::_achievementBuriedPoint._CurshedNum = BigInteger(1000000);
    game->Frames(125);
    EXPECT_TRUE(screen->uiAchievementHas->gameObject()->activeSelf());
    EXPECT_FALSE(screen->uiAchievementNormal->gameObject()->activeSelf());
}

TEST_F(Achievements, AnIdThatIsNoneOfTheSixIsNeverCollectable) {
    // The id goes into both parallel lists and gets a ladder of its own, so nothing but its name
    // stands in the way of collecting.
    GameDataUtils::_currentAchievementsDatas.push_back({"Bogus", 0, 5, BigInteger(1)});
    AchievementOptionData bogus;
    bogus._StrID = "Bogus";
    bogus._targetNum = "1";
    GameDataUtils::_achievementsData.push_back(bogus);
    GameDataUtils::_worldAchievementsDatas["Bogus"] = {{5, 10, 15}, {"1", "2", "3"}};
    auto& c = GameDataUtils::_achievementBuriedPoint;
    // Every counter becomes 10 to the 40th, far above the targets 1 to 3, so whichever counter
    // were taken for the unknown id would reach them.
    for (BigInteger* n : {&c._CurshedNum, &c._TapAndBreak, &c._GatherIncome, &c._LifeTimeCash,
                          &c._TimeInApp, &c._BoostTime})
        *n = *BigInteger::Parse("1" + std::string(40, '0'));
    map->CheckAchievementState();
    EXPECT_FALSE(GameDataUtils::_achievementsData.back().canGather);
    EXPECT_FALSE(UIAchievementsOptionItem::Collect("Bogus", 0, 5));
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 0);
}

TEST_F(Achievements, RowsShowProgressAsCashWithOneDecimalOrAsPlainCounts) {
    Ladder("LifeTimeCash", {5, 10}, {"1000", "100000"});
    Ladder("Curshed", {5, 10}, {"50", "200"});
    // 1234567 thousandths are 1234.567 cash, shown against 1000 cash, which is 1000000
    // thousandths. The vehicle count below is not scaled: 12 is twelve.
    GameDataUtils::_achievementBuriedPoint._LifeTimeCash = BigInteger(1234567);
    GameDataUtils::_achievementBuriedPoint._CurshedNum = BigInteger(12);
    OpenPanel();
    UIAchievementsOptionItem* cash = Cell("LifeTimeCash");
    UIAchievementsOptionItem* crushed = Cell("Curshed");
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(crushed, nullptr);
    EXPECT_EQ(cash->_textAchieve->text(),
              "$" + GameDataUtils::getUnitOnePointString(BigInteger(1234567), 1) + "/$" +
                  GameDataUtils::getUnitOnePointString(BigInteger(1000000), 1) + " " +
                  Word("Earned"));
    EXPECT_EQ(crushed->_textAchieve->text(), "12/50 " + Word("Vehicles"));
    EXPECT_EQ(crushed->_mainTitle->text(),
              GameDataUtils::_languageInfor.Achievements.at("Curshed"));
    EXPECT_EQ(crushed->_rewardText->text(), "5");
    EXPECT_EQ(events->Count("Achieve:Appear"), 1);
}

TEST_F(Achievements, ALadderOfThreeIsCollectedToMax) {
    Ladder("Curshed", {5, 10, 15}, {"1", "2", "3"});
    // Ten is beyond all three targets, so from here on only the ladder's end can stop a collect.
    GameDataUtils::_achievementBuriedPoint._CurshedNum = BigInteger(10);
    map->CheckAchievementState();
    OpenPanel();
    UIAchievementsOptionItem* row = Cell("Curshed");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->_normalBtn->IsInteractable());
    Press(row->_normalBtn);
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 5);
    EXPECT_EQ(Level("Curshed"), 1);
    EXPECT_EQ(Row("Curshed")._reworldNum, 10);
    EXPECT_EQ(Row("Curshed")._targetNum, "2");
    EXPECT_FALSE(Row("Curshed").isMAX);
    EXPECT_EQ(events->Count("Achieve1:x1Click"), 1);

    game->Frames(40);  // past the press guard
    row = Cell("Curshed");
    Press(row->_normalBtn);
    // 5 from the first collect plus 10 from the second. Level 2 is the last of the three and
    // already counts as MAX, so its reward of 15 is not paid.
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 15);
    EXPECT_EQ(Level("Curshed"), 2);
    EXPECT_TRUE(Row("Curshed").isMAX);
    row = Cell("Curshed");
    EXPECT_EQ(row->_textAchieve->text(), Word("MAX"));
    EXPECT_FALSE(row->_normalBtn->IsInteractable());
    EXPECT_FALSE(row->_doubleBtn->IsInteractable());

    // At MAX nothing more is paid, whatever is pressed.
    game->Frames(40);
    // The button no longer reacts, so the handler is called directly to show that it refuses by
    // itself.
    row->onNormalClick();
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 15);
}

TEST_F(Achievements, TwoPressesWithinHalfASecondCollectOnce) {
    Ladder("TapAndBreak", {5, 10, 15, 20}, {"1", "2", "3", "4"});
    GameDataUtils::_achievementBuriedPoint._TapAndBreak = BigInteger(100);
    map->CheckAchievementState();
    OpenPanel();
    UIAchievementsOptionItem* row = Cell("TapAndBreak");
    ASSERT_NE(row, nullptr);
    row->onNormalClick();
    game->Frames(10);
    // Ten frames after the first press, well inside the guard of 30 frames; if it counted, level 2
    // and 15 diamonds would be reached.
    row->onNormalClick();
    EXPECT_EQ(Level("TapAndBreak"), 1);
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 5);
    // 10 + 25 = 35 frames since the accepted press, but only 25 since the ignored one, so an
    // ignored press must not start the guard again.
    game->Frames(25);
    row->onNormalClick();
    EXPECT_EQ(Level("TapAndBreak"), 2);
}

TEST_F(Achievements, TheFiveFoldOfferWaitsForAVideoThenPaysFiveTimes) {
    Ladder("GatherIncome", {7, 10}, {"5", "20"});
    GameDataUtils::_achievementBuriedPoint._GatherIncome = BigInteger(6);
    map->CheckAchievementState();
    OpenPanel();
    UIAchievementsOptionItem* row = Cell("GatherIncome");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->_doubleBtn->IsInteractable());
    EXPECT_EQ(row->_doubleBtnText->text(), Word("Loading..."));
    EXPECT_NE(row->_doubleBtnText->material, nullptr) << "greyed";
    MakeVideoReady();
    // The open panel finds the video by polling, so it needs some frames before the button wakes
    // up.
    game->Frames(120);
    EXPECT_TRUE(row->_doubleBtn->IsInteractable());
    EXPECT_EQ(row->_doubleBtnText->text(), Word("Gather") + " X5");
    Press(row->_doubleBtn);
    EXPECT_EQ(events->Count("Achieve3:x2Click"), 1);
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 0) << "nothing before the video's end";
    host->FinishVideo(true);
    // The reward is 7 * 5 = 35 diamonds, and the level rises by one just as with a plain collect.
    game->Frames(2);
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 35);
    EXPECT_EQ(Level("GatherIncome"), 1);
    EXPECT_EQ(events->Count("Achieve3:x2Click_Ads:2"), 1);
}

TEST_F(Achievements, AVideoWatchedAfterItsLevelWasCollectedPaysNothing) {
    Ladder("Curshed", {7, 10, 12}, {"5", "20", "30"});
    GameDataUtils::_achievementBuriedPoint._CurshedNum = BigInteger(100);
    map->CheckAchievementState();
    MakeVideoReady();
    OpenPanel();
    game->Frames(120);
    UIAchievementsOptionItem* row = Cell("Curshed");
    ASSERT_NE(row, nullptr);
    row->onDoubleClick();
    // Level 0 is collected for 7 while its video is still running. The video's offer belonged to
    // that level, so its end must not add 35 or raise the level again.
    ASSERT_TRUE(UIAchievementsOptionItem::Collect("Curshed", 0, 7));
    host->FinishVideo(true);
    game->Frames(2);
    EXPECT_EQ(GameDataUtils::_currentDiamond(), 7);
    EXPECT_EQ(Level("Curshed"), 1);
}

TEST_F(Achievements, ClosingTakesAQuarterOfASecondAndIsCountedOnce) {
    OpenPanel();
    auto* panel = platform::GameObject::FindInScenes("UI_Canvas/UI/UIAchievements")
                      ->GetComponent<UIAchievements>();
    panel->OnClose();
    // The second close falls into the closing time of the first and must not be counted.
    panel->OnClose();
    EXPECT_EQ(events->Count("Achieve:Click_Close"), 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // A quarter of a second is 15 frames; one more lets the closing finish.
    game->Frames(16);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The poll for videos has to end with the panel, or it would go on running behind the main
    // screen.
    EXPECT_EQ(gc->mLogicScheduler().CountKey("LoopCheckAds"), 0u);
}

}  // namespace
