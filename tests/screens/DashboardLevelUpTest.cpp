// The dashboard and level-up panels, and the parts list's free upgrade, as a player takes
// them: through their buttons on the screen, paid by the scripted host's videos or diamonds.
#include <gtest/gtest.h>

#include <string>

#include "anim/Animation.h"
#include "core/Transform.h"
#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "framework/RecyclingList.h"
#include "framework/WindowSwitch.h"
#include "harness/GameHarness.h"
#include "screens/GatherTestSupport.h"
#include "screens/UIDashboard.h"
#include "screens/UILevelUpgrade.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::BigInteger;
using platform::GameObject;

namespace {

// Shared steps for the panels that pay a reward: find a panel that is showing, press a button by
// its path and finish a video. Pressing and watching run two frames afterwards, so a test can
// check the outcome straight away.
class RewardPanels : public gather_testing::GatherGameTest {
  protected:
    // Null means that the panel is absent, lacks the component or is hidden. A test can therefore
    // check for a closed panel without knowing whether closing hides or removes it.
    template <class T>
    T* Shown(const char* name) const {
        PanelManager* pm = PanelManager::mInstance;
        platform::Transform* t = pm ? pm->UITransform()->Find(name) : nullptr;
        T* view = t ? t->gameObject()->GetComponent<T>() : nullptr;
        return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
    }
    // The path starts below the UI root. The result says whether the click found its target; the
    // frames run in either case.
    bool Press(const std::string& path) {
        const bool pressed = game->Click("UI_Canvas/UI/" + path);
        game->Frames(2);
        return pressed;
    }
    void Watch() {
        host->FinishVideo(true);
        game->Frames(2);
    }
    // A missing text gives "?" and not an empty string, so it cannot be taken for a label that is
    // merely blank.
    static std::string TextOf(platform::Text* t) { return t ? t->text() : "?"; }
};

// ---- The dashboard ------------------------------------------------------------------------

TEST_F(RewardPanels, TheDashboardOpensAtStepZeroAndOffersHalfAnHour) {
    MakeVideoReady();
    ASSERT_TRUE(game->Click("UI_Canvas/UI/UIMainFactory/Dashboard"));
    game->Frames(2);
    auto* dash = Shown<UIDashboard>("UIDashboard");
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(events->Count("IncomePower:iconClick"), 1);
    EXPECT_EQ(events->Count("IncomePower:Appear"), 1);
    // 78 degrees is the needle's rest position, before a video has been watched.
    EXPECT_FLOAT_EQ(dash->needleImage->localEulerAngles().z, 78);
    EXPECT_EQ(TextOf(dash->profitTimeText), "00:00:00");
    EXPECT_EQ(TextOf(dash->adsButtonText), "+30MIN");
    EXPECT_TRUE(dash->ADSPlayButton->interactable());
    EXPECT_TRUE(dash->_needleAnimation->isPlaying());
    // With no video ready, within half a second the button waits for one.
    host->SetVideoReady(false);
    game->Frames(31);
    EXPECT_FALSE(dash->ADSPlayButton->interactable());
    EXPECT_EQ(TextOf(dash->adsButtonText), "Loading...");
    ASSERT_TRUE(Press("UIDashboard/Panel/CloseButton"));
    EXPECT_EQ(Shown<UIDashboard>("UIDashboard"), nullptr);
    EXPECT_EQ(events->Count("IncomePower:Close"), 1);
    // Closing the panel must reach the host too, and just once.
    EXPECT_EQ(host->CallsNamed("closeAds").size(), 1u);
}

TEST_F(RewardPanels, EachVideoRaisesTheBoostAStepUntilTheLastWhichItKeeps) {
    // Opens the panel through the game controller, as the icon on the main screen has its own test
    // above.
    gc->OpenUIDashboard();
    game->Frames(2);
    auto* dash = Shown<UIDashboard>("UIDashboard");
    ASSERT_NE(dash, nullptr);
    // The number of videos watched is the index: 78 at the start, then 42.5 after the first, and
    // -78 from the fourth on. The promises are read at `video - 1`, because the caption is checked
    // before the press and the needle after it.
    const float angles[] = {78, 42.5f, 0, -42.5f, -78, -78};
    const char* promises[] = {"+30MIN", "+60MIN", "+90MIN", "+120MIN", "+120MIN", "+120MIN"};
    for (int video = 1; video <= 5; ++video) {
        SCOPED_TRACE(video);
        MakeVideoReady();
        // The button looks for a video about twice a second, so a little over half a second is
        // waited.
        game->Frames(31);
        EXPECT_EQ(TextOf(dash->adsButtonText), promises[video - 1]);
        ASSERT_TRUE(Press("UIDashboard/Panel/Button"));
        // The reported step goes up to 5 while the boost's level stops at 4, so the fifth video is
        // reported as x5 but leaves the level unchanged.
        const std::string step = std::to_string(std::min(video, 5));
        // The events are not cleared between rounds. A count of 1 still holds because the step is
        // part of the name.
        EXPECT_EQ(events->Count("IncomePower:x" + step + "Click"), 1);
        EXPECT_EQ(host->lastAdPlace(), 10);
        // Once pressed, the button is off until the video is over, so a second press cannot ask
        // for another.
        EXPECT_FALSE(dash->ADSPlayButton->interactable());
        Watch();
        EXPECT_EQ(events->Count("IncomePower:x" + step + "Ads:2"), 1);
        const BaseBuff& boost = GameDataUtils::_AllBuffsList[2];
        EXPECT_EQ(boost.mlevel, std::min(video, 4));
        EXPECT_EQ(TextOf(dash->profitTimeText), MapRoot::_instance->timeTextBuffADS);
        game->Frames(35);  // the needle's half-second turn
        // The angle is compared with its sign: -42.5, not 317.5.
        EXPECT_NEAR(dash->needleImage->localEulerAngles().z, angles[video], 0.01);
    }
    // Steps 1 to 5 add 30, 60, 90, 120 and 120 minutes, less the seconds the loops have run.
    EXPECT_GT(GameDataUtils::_AllBuffsList[2].duration, (30 + 60 + 90 + 120 + 120) * 60 - 20);
    MakeVideoReady();
    game->Frames(31);
    EXPECT_EQ(TextOf(dash->adsButtonText), "+120MIN");
}

TEST_F(RewardPanels, AVideoClosedEarlyGivesNoBoostAndTheButtonComesBack) {
    gc->OpenUIDashboard();
    MakeVideoReady();
    ASSERT_TRUE(Press("UIDashboard/Panel/Button"));
    // False reports a video that was not watched to the end.
    host->FinishVideo(false);
    game->Frames(2);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[2].duration, 0);
    auto* dash = Shown<UIDashboard>("UIDashboard");
    ASSERT_NE(dash, nullptr);
    // The first video is used up, so the host needs another before the button can return.
    MakeVideoReady();
    game->Frames(31);
    EXPECT_TRUE(dash->ADSPlayButton->interactable());
    // Escape closes it like its close button.
    platform::Input::KeyDown(platform::KeyCode::Escape);
    game->Frames(2);
    EXPECT_EQ(Shown<UIDashboard>("UIDashboard"), nullptr);
    EXPECT_EQ(events->Count("IncomePower:Close"), 1);
}

// ---- The level-up panel -------------------------------------------------------------------

class LevelUpPanel : public RewardPanels {
  protected:
    // Adds a player who owns ball 0 and the three figures that the panel is opened with. They are
    // the test's own inputs: worth now, twenty times that as the offer, and thirty times the cost
    // as the new price. They are read after the purchase, so they describe the ball as the panel
    // will find it.
    void SetUp() override {
        RewardPanels::SetUp();
        MapRoot::_instance->BuyOrUpgrateItemBall(0, true);
        worth = GameDataUtils::_currentBallDatas[0].WorthBase;
        ten = worth * BigInteger(20);
        price = GameDataUtils::_currentBallDatas[0].CostBase * BigInteger(30);
    }
    // The balance is set before the panel opens, so the buttons it shows already match that
    // balance.
    UILevelUpgrade* Open(float diamonds) {
        GameDataUtils::set_currentDiamond(diamonds);
        gc->OpenUILevelUpgrade(0, worth, ten, price);
        game->Frames(2);
        return Shown<UILevelUpgrade>("UILevelUpgrade");
    }
    BigInteger worth, ten, price;
};

TEST_F(LevelUpPanel, TheDiamondButtonWantsTenDiamonds) {
    // The refusal has to come first: the accepted offer changes the ball's worth for good, and the
    // first row expects it untouched.
    struct Case {
        float diamonds;
        bool takes;
    } cases[] = {{9, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        UILevelUpgrade* panel = Open(c.diamonds);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->diamondButton->interactable(), c.takes);
        EXPECT_EQ(panel->greyDiamondBtnImage->IsGrey(), !c.takes);
        EXPECT_EQ(TextOf(panel->commonLevelText),
                  "$" + GameDataUtils::getUnitSpaceString(worth, 2));
        EXPECT_EQ(TextOf(panel->strongerLevelText),
                  "$" + GameDataUtils::getUnitSpaceString(ten, 2));
        // The press finds its target even when the button is grey, so it is the balance and the
        // worth below that show whether anything was taken.
        ASSERT_TRUE(Press("UILevelUpgrade/Panel_Select/DiamondButton"));
        EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), c.takes ? 0 : c.diamonds);
        EXPECT_EQ(GameDataUtils::_currentBallDatas[0].WorthBase, c.takes ? ten : worth);
        EXPECT_EQ(panel->resultShown(), c.takes);
        // A refused offer shows no result and does not go away by itself, so it is closed by hand
        // before the next round opens the panel again.
        if (!c.takes) {
            ASSERT_TRUE(Press("UILevelUpgrade/Panel_Select/CloseButton"));
            EXPECT_EQ(Shown<UILevelUpgrade>("UILevelUpgrade"), nullptr);
            continue;
        }
        EXPECT_EQ(GameDataUtils::_currentBallDatas[0].CostBase, price);
        // The result stays a second and a half, then the panel goes.
        game->Frames(80);
        // With the press, 82 frames have passed, short of the 90 that make a second and a half.
        // Fifteen more bring it to 97, past the end.
        EXPECT_NE(Shown<UILevelUpgrade>("UILevelUpgrade"), nullptr);
        game->Frames(15);
        EXPECT_EQ(Shown<UILevelUpgrade>("UILevelUpgrade"), nullptr);
    }
}

TEST_F(LevelUpPanel, TheVideoButtonSaysFreeWhileAVideoIsReadyAndItsRewardPaysOnce) {
    // With no diamonds at all, the upgrade below can have come from nothing but the video.
    UILevelUpgrade* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ADSButton->interactable());
    EXPECT_EQ(TextOf(panel->greyFreeText), "Loading");
    MakeVideoReady();
    // A second and one frame, time enough for the panel to notice the video.
    game->Frames(61);
    EXPECT_TRUE(panel->ADSButton->interactable());
    EXPECT_EQ(TextOf(panel->greyFreeText), "FREE");
    ASSERT_TRUE(Press("UILevelUpgrade/Panel_Select/ADSButton"));
    EXPECT_EQ(host->lastAdPlace(), 10);
    // Pressing the button leaves the ball as it was; the upgrade waits for the reward.
    EXPECT_EQ(GameDataUtils::_currentBallDatas[0].WorthBase, worth);
    Watch();
    EXPECT_EQ(GameDataUtils::_currentBallDatas[0].WorthBase, ten);
    EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), 0);
    EXPECT_TRUE(panel->resultShown());
    // The same reward reported again changes nothing more.
    GameDataUtils::_currentBallDatas[0].WorthBase = worth;
    host->SendToGame(R"({"msgType":1,"adType":2,"reward":1})");
    game->Frames(2);
    EXPECT_EQ(GameDataUtils::_currentBallDatas[0].WorthBase, worth);
}

TEST_F(LevelUpPanel, EscapeLeavesTheOfferUntaken) {
    // Twenty-five diamonds would pay for the offer, so an unchanged balance shows that Escape
    // declines and does not buy.
    ASSERT_NE(Open(25), nullptr);
    platform::Input::KeyDown(platform::KeyCode::Escape);
    game->Frames(2);
    EXPECT_EQ(Shown<UILevelUpgrade>("UILevelUpgrade"), nullptr);
    EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), 25);
    EXPECT_EQ(GameDataUtils::_currentBallDatas[0].WorthBase, worth);
}

// ---- The parts list's free upgrade --------------------------------------------------------

TEST_F(RewardPanels, TheOfferedPartsRowTakesItsVideo) {
    MapRoot* map = MapRoot::_instance;
    const int part = 1;
    // A purchase that leaves exactly the next price: the part is offered for a video.
    const BigInteger first = GameDataUtils::_currentPartDatas[part].CostBase;
    GameDataUtils::_currentMoney = first + BigInteger(1);
    map->BuyOrUpgrateItemParts(part, false);
    GameDataUtils::_currentMoney = BigInteger(1);
    map->UnLockParts();
    // The rest of the test depends on this offer, so it stops here if another part, or none, was
    // chosen.
    ASSERT_EQ(map->cEventObj.partIndex, part);
    MakeVideoReady();
    ASSERT_TRUE(
        game->Click("UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/Upgrades/"
                    "Button_Settings"));
    game->Frames(30);
    GameObject* button = nullptr;
    GameObject* content = GameObject::FindInScenes(
        "UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/Upgrades/Panel_Settings/Content");
    // Children are recycled cells, so the row is found by its dataIndex and not by its position.
    for (std::size_t i = 0; content && i < content->childCount(); ++i)
        if (auto* c = content->child(i)->GetComponent<CommonWorkFlow::BaseCell<OptionData>>();
            c && c->dataIndex == part)
            button = content->child(i)->Find("Button_Buy");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetComponent<platform::Button>()->interactable());
    EXPECT_EQ(button->Find("Text")->GetComponent<platform::Text>()->text(), "Watch");
    // The level is kept from before the click: it must be the same while the video plays and one
    // higher after the reward.
    const int level = GameDataUtils::_PartsOptionData[part]._mPromotionLevel;
    ASSERT_TRUE(game->Click(button));
    game->Frames(2);
    EXPECT_EQ(events->Count("MachineFreeUp:Click"), 1);
    EXPECT_EQ(host->lastAdPlace(), 13);
    EXPECT_EQ(GameDataUtils::_PartsOptionData[part]._mPromotionLevel, level);
    Watch();
    EXPECT_EQ(GameDataUtils::_PartsOptionData[part]._mPromotionLevel, level + 1);
    // The upgrade was free: the single coin left above is still there.
    EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(1));
    EXPECT_EQ(events->Count("MachineFreeUp:Ads:2"), 1);
    // An index of -1 means that no part is on offer, so the reward has used the offer up.
    EXPECT_EQ(map->cEventObj.partIndex, -1);
    // Without the offer the row is an ordinary row again: the player cannot pay, it is grey.
    game->Frames(62);
    EXPECT_FALSE(button->GetComponent<platform::Button>()->interactable());
}

}  // namespace
