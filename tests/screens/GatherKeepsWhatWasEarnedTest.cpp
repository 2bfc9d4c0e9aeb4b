// The gather panel never loses what a player earned: it pays the number it shows and leaves
// what arrives meanwhile waiting, a video's reward pays when it comes, and every way of
// leaving the panel (Escape, quitting) settles the offer its own way without breaking the
// collect button.
#include <gtest/gtest.h>

#include <string>

#include "core/BigInteger.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "screens/GatherTestSupport.h"
#include "screens/UIGather.h"
#include "screens/UIMainFactory.h"

using gather_testing::GatherGameTest;
using platform::BigInteger;

namespace {

constexpr const char* kCollectButton = "UI_Canvas/UI/UIMainFactory/UITop/TopPanle/Button_Collect";

BigInteger Cash(const char* thousandths) {
    return *BigInteger::Parse(thousandths);
}

class GatherKeeps : public GatherGameTest {
  protected:
    // The main screen's collect button, pressed as the player does.
    UIGather* CollectTheWaitingIncome() {
        // The button wakes up within half a second of income arriving.
        game->Frames(35);
        ClickPath(kCollectButton);
        game->Frames(30);
        return Panel();
    }
    // 40 cash waiting at the collect button, and the panel shown in `mode` (0 collect: that
    // waiting income; 1 offline, 2 fast cash: 70 cash).
    void OpenWithIncomeWaiting(int mode) {
        GameDataUtils::_collectMoney = Cash("40000");
        if (mode == 0)
            CollectTheWaitingIncome();
        else
            Open(Cash("70000"), mode);
    }
    void Escape() {
        platform::Input::KeyDown(platform::KeyCode::Escape);
        game->Frames(2);
    }
    static UIMainFactory* MainScreen() {
        platform::GameObject* go = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory");
        return go ? go->GetComponent<UIMainFactory>() : nullptr;
    }
};

struct IncomeCase {
    const char* name;
    bool video;
};

class IncomeWhileOpen : public GatherKeeps, public ::testing::WithParamInterface<IncomeCase> {};

// Income keeps arriving while the panel shows (and while its video plays): the panel pays its
// own number, times the video's factor, and all that arrived is still waiting afterwards.
TEST_P(IncomeWhileOpen, StaysWaitingForTheNextCollection) {
    const bool video = GetParam().video;
    GameDataUtils::_collectMoney = Cash("100000");
    if (video) MakeVideoReady();
    UIGather* panel = CollectTheWaitingIncome();
    ASSERT_TRUE(PanelShown());
    ASSERT_EQ(panel->_money, Cash("100000"));
    EXPECT_EQ(GameDataUtils::_achievementBuriedPoint._GatherIncome, BigInteger(1));

    GameDataUtils::_collectMoney += Cash("30000");  // pieces fall while the panel shows
    game->Frames(20);
    if (video) {
        Click("Button_Double");
        GameDataUtils::_collectMoney += Cash("20000");  // and while the video plays
        game->Frames(20);
        host->FinishVideo(true);
    } else {
        Click("Button_Gather");
    }
    game->Frames(20);

    const BigInteger shown = Cash("100000");
    EXPECT_EQ(GameDataUtils::_currentMoney, shown * BigInteger(video ? 2 : 1));
    EXPECT_EQ(GameDataUtils::_collectMoney, Cash(video ? "50000" : "30000"));
    EXPECT_EQ(GameDataUtils::_achievementBuriedPoint._LifeTimeCash, shown);
    EXPECT_FALSE(PanelShown());

    // The rest is collected next time, by the same button.
    panel = CollectTheWaitingIncome();
    ASSERT_TRUE(PanelShown()) << "the collect button works again";
    EXPECT_EQ(panel->_money, Cash(video ? "50000" : "30000"));
}

INSTANTIATE_TEST_SUITE_P(Gathered, IncomeWhileOpen,
                         ::testing::Values(IncomeCase{"Once", false}, IncomeCase{"Video", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    int mode;             // 0 collect, 1 offline, 2 fast cash
    const char* cash;     // cash after leaving
    const char* waiting;  // waiting income after leaving
    bool experience;
};

class LeavingWithEscape : public GatherKeeps, public ::testing::WithParamInterface<LeaveCase> {};

// Escape on each mode of the panel, then the collect button: nothing is left set, nothing
// is dropped.
TEST_P(LeavingWithEscape, RunsThePanelsOwnClosingStep) {
    const LeaveCase& c = GetParam();
    OpenWithIncomeWaiting(c.mode);
    ASSERT_TRUE(PanelShown());
    Escape();
    game->Frames(10);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(GameDataUtils::isInOfflinePanel);
    EXPECT_FALSE(MainScreen()->isOpenUIGather);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash(c.cash));
    EXPECT_EQ(GameDataUtils::_collectMoney, Cash(c.waiting));
    EXPECT_EQ(GameDataUtils::_currentExp, c.experience ? Cash("70000") : BigInteger(0));

    UIGather* panel = CollectTheWaitingIncome();
    ASSERT_TRUE(PanelShown()) << "the collect button is not dead";
    EXPECT_EQ(panel->_money, Cash("40000"));
    Click("Button_Gather");
    game->Frames(10);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash(c.cash) + Cash("40000"));
    EXPECT_EQ(GameDataUtils::_collectMoney, BigInteger(0));
}

INSTANTIATE_TEST_SUITE_P(EachMode, LeavingWithEscape,
                         ::testing::Values(LeaveCase{"Collect", 0, "0", "40000", false},
                                           LeaveCase{"Offline", 1, "70000", "40000", true},
                                           LeaveCase{"FastCash", 2, "70000", "40000", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// While a video plays over the game, Escape belongs to the video, not to the panel beneath.
TEST_F(GatherKeeps, EscapeDuringAVideoLeavesTheOfferToTheReward) {
    MakeVideoReady();
    Open(Cash("25000"), 1);
    Click("Button_Double");
    Escape();
    EXPECT_TRUE(PanelShown());
    host->FinishVideo(true);
    game->Frames(20);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("125000"));
    EXPECT_FALSE(PanelShown());
}

struct QuitCase {
    const char* name;
    int mode;
    const char* cash;
    const char* waiting;
};

class QuittingWhileOpen : public GatherKeeps, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuittingWhileOpen, SettlesTheOfferBeforeTheQuitsSave) {
    const QuitCase& c = GetParam();
    OpenWithIncomeWaiting(c.mode);
    ASSERT_TRUE(PanelShown());
    game->Quit();
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash(c.cash));
    EXPECT_EQ(GameDataUtils::_collectMoney, Cash(c.waiting));
    EXPECT_TRUE(gc->pendingOfflineIncome().IsZero());
}

INSTANTIATE_TEST_SUITE_P(EachMode, QuittingWhileOpen,
                         ::testing::Values(QuitCase{"Collect", 0, "0", "40000"},
                                           QuitCase{"Offline", 1, "70000", "40000"},
                                           QuitCase{"FastCash", 2, "70000", "40000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
