// Level mode in the running game: the top bar's button once the tutorial is over, the question
// before the switch, the level-mode top bar (income collected by itself, the experience bar,
// the level-up reward), and the choice kept for the next start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/ProgressJson.h"
#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "screens/GatherTestSupport.h"
#include "screens/RewardPanelTestSupport.h"
#include "screens/UILevelModeConfirm.h"
#include "store/Prefs.h"
#include "ui/Image.h"
#include "ui/Text.h"

using reward_testing::Cash;
using reward_testing::RewardPanelTest;
using reward_testing::Shown;
using reward_testing::Usable;

namespace {

// Drives the running game by clicking scene paths and then letting frames pass, since most of what
// is checked is picked up by the screen over time. PressTheButton opens the question and SwitchOn
// goes on to answer it with Yes. The tests also write the static fields of GameDataUtils directly,
// such as money and experience, and expect the screen to follow. The last test stands outside the
// fixture because its saved progress has to be written before the game boots.
class LevelModeTest : public RewardPanelTest {
  protected:
    static constexpr const char* kButton = "UI_Canvas/UI/UIMainFactory/UITop/ButtonLevelMode";
    static constexpr const char* kQuestion = "UI_Canvas/UI/UILevelModeConfirm/Panel_Confirm/";

    // Null when no panel of that name is in the scene. Shown takes null as not shown, so the
    // result can go straight into it, but anything that reads the texts must assert first.
    UILevelModeConfirm* Question() const {
        return PanelNamed<UILevelModeConfirm>("UILevelModeConfirm");
    }
    // The button shows from the first frame after the tutorial.
    void PressTheButton() {
        game->Frames(2);
        ClickPath(kButton);
        // Gives the question time to open before a test reads it or clicks one of its children.
        game->Frames(20);
    }
    void SwitchOn() {
        PressTheButton();
        ClickPath(std::string(kQuestion) + "Button_Yes");
    }
};

TEST_F(LevelModeTest, TheButtonIsOfferedOnceTheTutorialIsOver) {
    // The flag is flipped by hand and nothing is announced, so the button has to follow it by
    // itself within two frames, in both directions.
    GameDataUtils::IsinGuidance = true;
    game->Frames(2);
    EXPECT_FALSE(Shown(Screen()->_buttonLevelMode));
    GameDataUtils::IsinGuidance = false;
    game->Frames(2);
    EXPECT_TRUE(Usable(Screen()->_buttonLevelMode));
    EXPECT_EQ(Screen()
                  ->_buttonLevelMode->transform()
                  ->Find("Text")
                  ->gameObject()
                  ->GetComponent<platform::Text>()
                  ->text(),
              GameDataUtils::GetUnitLanguageStr("LevelMode"));
}

TEST_F(LevelModeTest, TheQuestionSaysWhatItDoesAndNotNowChangesNothing) {
    PressTheButton();
    UILevelModeConfirm* q = Question();
    ASSERT_TRUE(Shown(q));
    EXPECT_EQ(q->titleText->text(), GameDataUtils::GetUnitLanguageStr("LevelMode_Title"));
    EXPECT_EQ(q->infoText->text(), GameDataUtils::GetUnitLanguageStr("LevelMode_Info"));
    // It says it cannot be undone, and what it does.
    for (const char* words : {"cannot be undone", "automatically", "level bar", "reward"})
        EXPECT_NE(q->infoText->text().find(words), std::string::npos) << words;
    ClickPath(std::string(kQuestion) + "Button_No");
    // The pointer taken before the click is used again here, which relies on closing to hide the
    // panel and not destroy it.
    EXPECT_FALSE(Shown(q));
    EXPECT_FALSE(Screen()->isLevelMode);
    // Escape is "not now" as well.
    PressTheButton();
    PanelManager::instance()->DismissCurrentPanel();
    EXPECT_FALSE(Shown(Question()));
    EXPECT_FALSE(GameDataUtils::isLevelMode);
}

TEST_F(LevelModeTest, SwitchedOnTheTopBarCollectsByItselfAndRewardsALevelUp) {
    // In thousandths, so this is an income of 1 cash a second. The level-up reward at the end of
    // the test is worked out from it.
    SetIncomePerSecond(Cash("1000"));
    SwitchOn();
    UIMainFactory* s = Screen();
    EXPECT_FALSE(Shown(Question()));
    // The choice is held twice, by the screen and by GameDataUtils, and both must turn.
    EXPECT_TRUE(s->isLevelMode);
    EXPECT_TRUE(GameDataUtils::isLevelMode);
    EXPECT_FALSE(s->topPanle->activeSelf());
    EXPECT_TRUE(s->uiLevelUp->activeSelf());
    game->Frames(2);
    EXPECT_FALSE(Shown(s->_buttonLevelMode)) << "nothing leaves level mode";
    EXPECT_EQ(s->_collectLevel->text(), "LEVEL 1");
    // Looks for the exact text in the progress JSON, so it also depends on no space being written
    // after the colon.
    EXPECT_NE(ProgressJson::UserData().find("\"isLevelMode\":true"), std::string::npos);

    // Waiting income reaches the cash within half a second.
    GameDataUtils::_currentMoney = Cash("1000");
    GameDataUtils::_collectMoney = Cash("7000");
    // At 60 frames a second, 31 frames are just past half a second.
    game->Frames(31);
    // 1000 in hand plus 7000 waiting makes 8000. The check is "at least" because income may go on
    // arriving during those frames, and for the same reason the waiting sum is only required to
    // have dropped.
    EXPECT_GE(GameDataUtils::_currentMoney, Cash("8000"));
    EXPECT_LT(GameDataUtils::_collectMoney, Cash("7000"));

    // The level-up button waits for a full bar.
    GameDataUtils::_currentExp = GameDataUtils::_currentLevelMaxExp / platform::BigInteger(2);
    game->Frames(31);
    // Half of the needed experience fills half of the bar. The tolerance also absorbs the
    // whole-number division above, which drops a remainder.
    EXPECT_NEAR(s->_FillImage->fillAmount, 0.5f, 0.05f);
    EXPECT_FALSE(s->_LevelUpBtn->IsInteractable());
    // Reaching the maximum exactly is enough; it need not be exceeded.
    GameDataUtils::_currentExp = GameDataUtils::_currentLevelMaxExp;
    game->Frames(31);
    ASSERT_TRUE(Usable(s->_LevelUpBtn));
    ClickPath(std::string(kScreen) + "UITop/UILevelUp/LevelUpbtn");
    EXPECT_EQ(GameDataUtils::_currentLevel, 2);
    EXPECT_EQ(s->_collectLevel->text(), "LEVEL 2");
    game->Frames(10);
    ASSERT_TRUE(PanelShown());
    ASSERT_NE(Panel()->offer(), nullptr);
    // The offer is 550 times the income per second: 1000 x 550 = 550000 thousandths, or 550 cash.
    EXPECT_EQ(Panel()->offer()->amount, Cash("1000") * platform::BigInteger(550));
}

TEST(LevelModeKept, APlayerWhoChoseItFindsItOnAtTheNextStart) {
    GameHarness::SaveReturningPlayer({0}, "5000000");
    // Edits the save the harness has just written instead of building one, so every other field
    // stays as a returning player would have it.
    auto saved = nlohmann::json::parse(platform::Prefs::GetString("UserData"));
    saved["isLevelMode"] = true;
    platform::Prefs::SetString("UserData", saved.dump());
    // Without keepPrefs the start would not be bound to use the edited save.
    GameHarness game(GameHarness::Options{.keepPrefs = true});
    ASSERT_TRUE(game.BootToFactory());
    game.Frames(2);
    auto* go = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory");
    UIMainFactory* s = go ? go->GetComponent<UIMainFactory>() : nullptr;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isLevelMode);
    EXPECT_TRUE(s->uiLevelUp->activeSelf());
    EXPECT_FALSE(s->topPanle->activeSelf());
    EXPECT_FALSE(s->_buttonLevelMode->gameObject()->activeSelf());
}

}  // namespace
