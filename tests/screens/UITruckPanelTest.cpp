// The truck panel in the running game: loading by video through the pointer, what it shows
// empty, loading, full and arrived, the award by number of loads, and its design events.
#include <gtest/gtest.h>

#include <string>

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "screens/GatherTestSupport.h"
#include "screens/SlowTrackTestSupport.h"
#include "screens/UITruckPanel.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::BigInteger;
using slow_track_testing::SlowTrackGameTest;

namespace {

constexpr const char* kTruckPanel = "UI_Canvas/UI/UITruckPanel/Panel_Truck/";

// Slot 4 of the buff list holds the truck: mlevel is its number of loads, duration the time left.
// It is returned by reference because Arrive writes to it.
BaseBuff& Truck() {
    return GameDataUtils::_AllBuffsList[4];
}

bool Shown(const platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}
bool Shown(const platform::GameObject* go) {
    return go && go->activeInHierarchy();
}

class TruckPanel : public SlowTrackGameTest {
  protected:
    void SetUp() override {
        SlowTrackGameTest::SetUp();
        // A fatal failure in the base SetUp returns only from there, so without this check the
        // lines below would run on a game that was not set up.
        if (HasFatalFailure()) return;
        // Two kinds owned, worth 3 and 5 cash: 16 cash a second.
        GameDataUtils::_ballOptionData.clear();
        // Prices are in thousandths of cash: 3000 is 3 cash, and the income of 16 cash a second is
        // the 16000 used in PayByTheNumberOfLoads.
        for (int worth : {3000, 5000}) {
            OptionData row;
            row._mlebelPrice = BigInteger(worth);
            row.IsUpgrades = true;
            GameDataUtils::_ballOptionData.push_back(row);
        }
        GameDataUtils::set_currentDiamond(0);
        sent.Listen("UpGentext");
        sent.Listen("TheInfoOfTruck");
        map = MapRoot::_instance;
    }
    UITruckPanel* OpenPanel() {
        gc->OpenUITruckPanel();
        game->Frames(20);
        platform::GameObject* go = platform::GameObject::FindInScenes("UI_Canvas/UI/UITruckPanel");
        return go ? go->GetComponent<UITruckPanel>() : nullptr;
    }
    // The truck button pressed as a player presses it, and the video watched to its end.
    void LoadByVideo() {
        MakeVideoReady();
        // 61 frames are one more than a second, enough for the panel's button to notice the ready
        // video; until then it cannot be pressed.
        game->Frames(61);
        ClickPath(std::string(kTruckPanel) + "TruckButton");
        host->FinishVideo(true);
        game->Frames(2);
    }
    void Arrive() {
        // The countdown's next step finds it arrived; the button's within a second after.
        Truck().duration = 1;
        // Two seconds and two frames: up to one second for the countdown's step and one for the
        // button.
        game->Frames(122);
        ASSERT_TRUE(map->isGainTruck);
    }
    int ShownLoads(UITruckPanel* p) const {
        int n = 0;
        for (auto* load : p->productionsObj)
            n += Shown(load);
        return n;
    }
    // An award item is masked once the truck has the load that earns it, so this count should
    // match the loads.
    int ShownMasks(UITruckPanel* p) const {
        int n = 0;
        for (auto* item : p->truckAwardItem)
            n += Shown(item->maskObj);
        return n;
    }
    MapRoot* map = nullptr;
};

TEST_F(TruckPanel, EmptyItOffersALoadForAVideoOnceOneIsReady) {
    UITruckPanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(events->Count("Truck:iconClick"), 1);
    EXPECT_EQ(events->Count("Truck:Appear"), 1);
    EXPECT_EQ(p->titleText->text(), GameDataUtils::GetUnitLanguageStr("TRUCK"));
    EXPECT_EQ(p->truckAwardItem.size(), 5u);
    EXPECT_EQ(p->productionsObj.size(), 5u);
    EXPECT_EQ(ShownLoads(p), 0);
    EXPECT_EQ(ShownMasks(p), 0);
    EXPECT_EQ(p->timeText->text(), "");
    EXPECT_FALSE(p->truckButton->IsInteractable());
    EXPECT_EQ(p->buttonText->text(), GameDataUtils::GetUnitLanguageStr("Loading..."));
    MakeVideoReady();
    game->Frames(61);
    EXPECT_TRUE(p->truckButton->IsInteractable());
    EXPECT_EQ(p->buttonText->text(), GameDataUtils::GetUnitLanguageStr("Watch"));
    EXPECT_TRUE(Shown(p->ADSImage));
}

TEST_F(TruckPanel, EachVideoLoadsTheTruckAndMarksItsAwardItem) {
    UITruckPanel* p = OpenPanel();
    LoadByVideo();
    EXPECT_EQ(Truck().mlevel, 1);
    // The number in the event is the load being asked for, mlevel + 1: Truck1 at level 0, Truck2
    // at level 1 further down.
    EXPECT_EQ(events->Count("Truck1:Click"), 1);
    EXPECT_EQ(events->Count("Truck1:Ads:2"), 1);
    EXPECT_EQ(ShownLoads(p), 1);
    EXPECT_TRUE(Shown(p->truckAwardItem[0]->maskObj));
    EXPECT_TRUE(p->carAnimation->isPlaying());
    // The countdown sits where the "$" of "UITruck_5" is.
    game->Frames(2);
    const std::string around = GameDataUtils::GetUnitLanguageStr("UITruck_5");
    const std::size_t dollar = around.find('$');
    // With npos, substr(0, dollar) would be the whole text and dollar + 1 would wrap to zero, so
    // the expected string would hold the text twice.
    ASSERT_NE(dollar, std::string::npos);
    EXPECT_EQ(map->truckDuration, "7:59:59");
    // Everything but the "$" is kept: with "A $ B" dollar is 2, so the parts are "A " and " B"
    // with the time between them.
    EXPECT_EQ(p->timeText->text(),
              around.substr(0, dollar) + map->truckDuration + around.substr(dollar + 1));

    // A video closed early loads nothing.
    MakeVideoReady();
    game->Frames(61);
    ClickPath(std::string(kTruckPanel) + "TruckButton");
    host->FinishVideo(false);
    game->Frames(2);
    EXPECT_EQ(Truck().mlevel, 1);
    EXPECT_EQ(events->Count("Truck2:Click"), 1);
    EXPECT_EQ(events->Count("Truck2:Ads:2"), 0);
}

TEST_F(TruckPanel, FullItShowsAllFiveLoadsAndMax) {
    // Loads the truck straight through MapRoot, which takes no videos and no open panel.
    for (int i = 0; i < 5; ++i)
        map->BeginTransportTruckAward();
    UITruckPanel* p = OpenPanel();
    EXPECT_EQ(ShownLoads(p), 5);
    EXPECT_EQ(ShownMasks(p), 5);
    MakeVideoReady();
    game->Frames(61);
    EXPECT_EQ(p->buttonText->text(), GameDataUtils::GetUnitLanguageStr("MAX"));
    EXPECT_FALSE(p->truckButton->IsInteractable());
    EXPECT_FALSE(Shown(p->ADSImage));
    // A press does nothing.
    p->OnTruckButtonClick();
    // The handler was called directly because a disabled button would not pass a pointer press on,
    // so this shows that the handler itself refuses a sixth load.
    EXPECT_EQ(Truck().mlevel, 5);
    EXPECT_EQ(events->Count("Truck6:Click"), 0);
}

TEST_F(TruckPanel, AnAwardItemThatPaysNoNumberShowsNoX) {
    UITruckPanel* p = OpenPanel();
    const auto& steps = GameDataUtils::_truckAwardData.truckItems;
    ASSERT_EQ(steps.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string shown = p->truckAwardItem[i]->awardText->text();
        // A count of 20 reads "X20"; a count of 0 gives an empty text rather than "X0".
        EXPECT_EQ(shown, steps[i].count ? "X" + std::to_string(steps[i].count) : "") << i;
        EXPECT_EQ(p->truckAwardItem[i]->descriptText->text(),
                  GameDataUtils::GetUnitLanguageStr("UITruck_" + std::to_string(i)));
    }
    EXPECT_EQ(steps[0].count, 0) << "the shipped table has a cash item without a number";
}

struct AwardCase {
    int loads;
    // The total for this number of loads, not the share of the last one. With one load, 7200 times
    // 16000 is 115200000, or 115200 cash.
    std::int64_t cashSeconds;  // times the income a second
    int diamonds;
    bool truckMulti;
};

class TruckAwards : public TruckPanel, public ::testing::WithParamInterface<AwardCase> {};

// The shipped table: cash for 7200 s, 20 diamonds, the 4x boost, cash for 14400 s more,
// 50 diamonds more.
TEST_P(TruckAwards, PayByTheNumberOfLoads) {
    const AwardCase& c = GetParam();
    const BigInteger perSecond(16000);
    const UITruckPanel::Award award = UITruckPanel::AwardFor(c.loads, perSecond);
    EXPECT_EQ(award.cash, perSecond * BigInteger(c.cashSeconds));
    EXPECT_EQ(award.diamonds, c.diamonds);
    EXPECT_EQ(award.truckMulti, c.truckMulti);

    // Collected in the game: the cash, the diamonds, the boost, and the truck is empty.
    for (int i = 0; i < c.loads; ++i)
        map->BeginTransportTruckAward();
    UITruckPanel* p = OpenPanel();
    Arrive();
    // The ASSERT in Arrive leaves only that helper, so the test must stop here itself if the truck
    // did not arrive.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(p->truckButton->IsInteractable());
    EXPECT_EQ(p->buttonText->text(), GameDataUtils::GetUnitLanguageStr("Gather"));
    EXPECT_FALSE(p->carAnimation->isPlaying());
    const int flightsBefore = sent.Count("ShowCoinAnimation");
    ClickPath(std::string(kTruckPanel) + "TruckButton");
    // The whole balance is compared, so it has to be zero right up to the press.
    EXPECT_EQ(GameDataUtils::_currentMoney, award.cash);
    EXPECT_EQ(GameDataUtils::_currentDiamond(), static_cast<float>(c.diamonds));
    // Comparing both ways also shows that one or two loads leave slot 5 without the boost.
    EXPECT_EQ(GameDataUtils::_AllBuffsList[5].StrID == "Truck4Multi", c.truckMulti);
    EXPECT_EQ(events->Count("TruckGather:Click"), 1);
    EXPECT_EQ(Truck().mlevel, 0);
    EXPECT_EQ(Truck().duration, 0);
    EXPECT_FALSE(map->isGainTruck);
    EXPECT_EQ(ShownLoads(p), 0);
    EXPECT_EQ(ShownMasks(p), 0);
    // The coins fly at once; with more than one load the diamonds follow 0.55 s later.
    EXPECT_EQ(sent.Count("ShowCoinAnimation"), flightsBefore + 1);
    EXPECT_GE(sent.Count("UpdateTextMoney"), 1);
    EXPECT_GE(sent.Count("UpGentext"), 1);
    // 0.55 s is 33 frames: after 30 the second flight has not begun, after the 6 more below it
    // has.
    game->Frames(30);
    EXPECT_EQ(sent.Count("ShowCoinAnimation"), flightsBefore + 1);
    game->Frames(6);
    EXPECT_EQ(sent.Count("ShowCoinAnimation"), flightsBefore + (c.loads > 1 ? 2 : 1));
    if (c.loads > 1) {
        // The last event must be the diamonds' flight, marked by animType 1. With one load there
        // are no diamonds to fly.
        EXPECT_EQ(sent.sent.back().name, "ShowCoinAnimation");
        EXPECT_EQ(sent.sent.back().animType, 1);
    }
}

// The rows add up the steps: four loads give 7200 + 14400 = 21600 seconds of cash, five give 20 +
// 50 = 70 diamonds, and the boost stays from three loads on.
INSTANTIATE_TEST_SUITE_P(OneToFive, TruckAwards,
                         ::testing::Values(AwardCase{1, 7200, 0, false},
                                           AwardCase{2, 7200, 20, false},
                                           AwardCase{3, 7200, 20, true},
                                           AwardCase{4, 21600, 20, true},
                                           AwardCase{5, 21600, 70, true}));

TEST_F(TruckPanel, ClosingIt) {
    UITruckPanel* p = OpenPanel();
    ClickPath(std::string(kTruckPanel) + "CloseButton/Image");
    EXPECT_FALSE(Shown(p));
    EXPECT_EQ(events->Count("Truck:Close"), 1);
    // The entry under this key must be gone after closing, or it would go on running for a hidden
    // panel.
    EXPECT_EQ(gc->mLogicScheduler().CountKey("LoopADSButtonState"), 0u);
}

// A video watched to its end loads the truck even when the panel was closed meanwhile.
TEST_F(TruckPanel, AVideosRewardAfterClosingStillLoads) {
    UITruckPanel* p = OpenPanel();
    MakeVideoReady();
    game->Frames(61);
    ClickPath(std::string(kTruckPanel) + "TruckButton");
    // Closed between the press and the end of the video, so the reward must reach the truck
    // without an open panel.
    p->OnCloseButtonClick();
    host->FinishVideo(true);
    game->Frames(2);
    EXPECT_EQ(Truck().mlevel, 1);
}

}  // namespace
