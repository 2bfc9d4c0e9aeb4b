// The main factory screen as a player meets it: money texts and tips, the collect button, the
// tab panels, buying from the lists by tapping and holding, the camera scroll.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "harness/GameHarness.h"
#include "line/DropCameraScroll.h"
#include "render/Camera.h"
#include "screens/UIMainFactory.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::BigInteger;
using platform::GameObject;

namespace {

const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";

class MainScreen : public ::testing::Test {
  protected:
    // A returning player who owns the first kind and has 1000 cash (in thousandths).
    void SetUp() override {
        GameHarness::SaveReturningPlayer({0}, "1000000");
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(5);
        screen =
            GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory")->GetComponent<UIMainFactory>();
        ASSERT_NE(screen, nullptr);
    }
    std::unique_ptr<GameHarness> game;
    UIMainFactory* screen = nullptr;
};

TEST_F(MainScreen, CollectButtonIsGreyWithNothingToCollectAndWakesWithinHalfASecond) {
    GameDataUtils::_collectMoney = BigInteger(0);
    game->Frames(31);
    auto* button = screen->_collectBtn;
    auto* face = button->gameObject()->GetComponent<platform::Image>();
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(face->IsGrey());
    ASSERT_TRUE(game->Click(kScreen + "UITop/TopPanle/Button_Collect"));
    EXPECT_FALSE(screen->isOpenUIGather);  // a press on the grey button does nothing

    GameDataUtils::_collectMoney = BigInteger(2500);
    game->Frames(31);
    EXPECT_TRUE(button->interactable());
    EXPECT_FALSE(face->IsGrey());
    EXPECT_EQ(screen->_collectMoney->text(), "$2.5");
}

TEST_F(MainScreen, TheLatestTipStaysForOneSecond) {
    CommonWorkFlow::CEventObj first, second;
    first._Money = BigInteger(1500);
    second._Money = BigInteger(2000);
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", &first);
    EXPECT_EQ(screen->_collectTopTips->text(), "+$1.5");
    game->Frames(30);
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", &second);
    EXPECT_EQ(screen->_collectTopTips->text(), "+$2.0");
    game->Frames(50);  // past the first tip's second
    EXPECT_EQ(screen->_collectTopTips->text(), "+$2.0");
    game->Frames(12);
    EXPECT_EQ(screen->_collectTopTips->text(), "");
    // A tip every half second for a while leaves one pending clean-up, not one per tip.
    for (int i = 0; i < 20; ++i) {
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", &first);
        game->Frames(30);
    }
    EXPECT_LE(screen->_mScheduler->CountKey("_collectTopTips"), 1u);
}

TEST_F(MainScreen, OneTabPanelAtATime) {
    ASSERT_TRUE(game->Click(kTabs + "Upgrades/Button_Settings"));
    game->Frames(20);
    EXPECT_TRUE(screen->IsTabOpen(UIMainFactory::Upgrades));
    int boostRefreshes = 0;
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "UpdataBootScrollItem", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                    [&](const std::string&, auto*) { ++boostRefreshes; }));
    ASSERT_TRUE(game->Click(kTabs + "Boost/Button_Settings"));
    game->Frames(20);
    EXPECT_FALSE(screen->IsTabOpen(UIMainFactory::Upgrades));
    EXPECT_TRUE(screen->IsTabOpen(UIMainFactory::Boost));
    EXPECT_EQ(boostRefreshes, 1);
    ASSERT_TRUE(game->Click(kTabs + "Boost/Button_TurnBack"));
    game->Frames(20);
    for (int t = 0; t < UIMainFactory::TabCount; ++t)
        EXPECT_FALSE(screen->IsTabOpen(static_cast<UIMainFactory::Tab>(t))) << t;
}

TEST_F(MainScreen, HoldingABuyButtonBuysOnItsFrames) {
    GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(40, '0'));
    ASSERT_TRUE(game->Click(kTabs + "Vehicle/Button_Settings"));
    game->Frames(30);
    MapRoot* map = MapRoot::_instance;
    const std::string firstRow = kTabs + "Vehicle/Panel_Settings/Content/ItemCell/Button_Buy";
    // A tap buys once.
    int before = map->VehicleLvUp_Num;
    ASSERT_TRUE(game->Click(firstRow));
    EXPECT_EQ(map->VehicleLvUp_Num - before, 1);
    game->Frames(60);
    EXPECT_EQ(map->VehicleLvUp_Num - before, 1);
    // Held: the press, then frames 24, 30, 36, ... after it: 8 purchases up to frame 60.
    before = map->VehicleLvUp_Num;
    ASSERT_TRUE(game->Press(firstRow));  // frame 0
    std::vector<int> boughtAt;
    int last = map->VehicleLvUp_Num;
    for (int frame = 1; frame <= 60; ++frame) {
        game->Frames(1);
        if (map->VehicleLvUp_Num != last) boughtAt.push_back(frame);
        last = map->VehicleLvUp_Num;
    }
    game->Release();
    // The press itself bought on frame 0.
    EXPECT_EQ(boughtAt, (std::vector<int>{24, 30, 36, 42, 48, 54, 60}));
    EXPECT_EQ(map->VehicleLvUp_Num - before, 8);
    // Released: no more.
    last = map->VehicleLvUp_Num;
    game->Frames(30);
    EXPECT_EQ(map->VehicleLvUp_Num, last);
}

TEST_F(MainScreen, ScriptedScrollBringsTheCameraToItsHeight) {
    screen->DropCtrl->LerpPos(12290);
    game->Frames(45);
    float y = platform::Camera::main()->transform()->position().y;
    EXPECT_NEAR(y, 15.27f, 0.05f);
}

}  // namespace
