// The main screen's status widgets in the running game: the four buff views, the alarm, the
// dashboard gauge, the truck button, and the special-event offer with its countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "anim/Animation.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "render/Sprite.h"
#include "screens/GatherTestSupport.h"
#include "screens/RewardPanelTestSupport.h"
#include "screens/UI_BuffView.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using reward_testing::RewardPanelTest;
using reward_testing::Shown;

namespace {

// Drives the main screen's widgets by changing the state they show and reading them back after a
// few frames. Buffs, the flow state and the truck's fields are set through MapRoot and
// GameDataUtils; the offer is brought up by an event and depends on whether a video is ready.
// Settings that shape a countdown have to be in place before the buff or offer that uses them
// starts. Expected words go through the game's own language lookup, so the tests don't hold
// translated text.
std::string Word(const char* key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

class StatusTest : public RewardPanelTest {
  protected:
    UI_BuffView* View(int i) const { return Screen()->uI_BuffViews.at(static_cast<size_t>(i)); }
    bool ViewShown(int i) const { return View(i)->gameObject()->activeSelf(); }
    // A missing image or sprite reads as "", so a comparison with a picture's name fails instead
    // of crashing.
    std::string SpriteOf(const platform::Image* img) const {
        return img && img->sprite ? img->sprite->name() : "";
    }
    bool OfferShown() const { return Screen()->randomEventSPtrans->gameObject()->activeSelf(); }
    // The offer reacts within this call: the tests look at it straight afterwards, with no frame
    // between. The event is found by its name, so the spelling has to stay exactly as it is.
    void Appear() {
        CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("AppearSpBUff", nullptr);
    }
};

TEST_F(StatusTest, WithNothingRunningTheViewsHideAndTheGaugeRests) {
    game->Frames(2);
    UIMainFactory* s = Screen();
    ASSERT_GE(s->uI_BuffViews.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(ViewShown(i)) << "view " << i;
    EXPECT_TRUE(s->dashWindow1->activeSelf());
    EXPECT_FALSE(s->dashWindow2->activeSelf());
    EXPECT_FLOAT_EQ(s->needleTransform->localEulerAngles().z, 78.0f);
    EXPECT_TRUE(Shown(s->truckOriginImage));
    EXPECT_FALSE(Shown(s->truckImage));
    EXPECT_EQ(s->truckText->text(), "<color=#FEB102>" + Word("TRUCK") + "</color>");
    // The alarm is hidden by its alpha, not by switching the object off, so the colour is what has
    // to be read.
    EXPECT_EQ(s->AlarmTips->color.a, 0.0f);
    EXPECT_FALSE(OfferShown());
}

// Each case fills either mainText or picture and leaves the other "". The view is 0 for a timed
// multiplier, 1 for a permanent one, 2 for the special-event buffs and 3 for the truck.
struct ViewCase {
    const char* buff;
    int view;
    const char* mainText;  // empty: the picture instead
    const char* picture;
};

class BuffViews : public StatusTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(BuffViews, ShowTheRunningBuffWithItsTime) {
    const ViewCase& c = GetParam();
    MapRoot* map = MapRoot::_instance;
    map->AddDefineBuff(c.buff);
    // A little over a second, so the countdown has moved and the view has had frames to show it.
    game->Frames(70);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ViewShown(i), i == c.view) << "view " << i;
    UI_BuffView* v = View(c.view);
    if (*c.mainText) {
        EXPECT_EQ(v->_buffItemMainText->text(), c.mainText);
    } else {
        EXPECT_FALSE(Shown(v->_buffItemMainText));
        EXPECT_TRUE(Shown(v->_itemImage));
        EXPECT_EQ(SpriteOf(v->_itemImage), c.picture);
    }
    // Each view takes its time from a different place; the permanent one has no countdown and
    // shows a fixed word.
    const std::string time = c.view == 0   ? map->buffDuration
                             : c.view == 1 ? Word("Infinite")
                             : c.view == 2 ? map->timeTextBuffSP
                                           : map->truckX4BuffDuration;
    // Without this, a view with no time would match an empty source and pass.
    EXPECT_FALSE(time.empty());
    EXPECT_EQ(v->_buffItemTimeText->text(), time);
}

INSTANTIATE_TEST_SUITE_P(OneEach, BuffViews,
                         ::testing::Values(ViewCase{"4Multi", 0, "X4", ""},
                                           ViewCase{"CashX8", 1, "X8", ""},
                                           ViewCase{"Bomb", 2, "", "Buff05"},
                                           ViewCase{"Firepower", 2, "", "Buff03"},
                                           ViewCase{"RareMetals", 2, "", "Buff04"},
                                           ViewCase{"Truck4Multi", 3, "X4", ""}),
                         [](const auto& info) { return std::string(info.param.buff); });

TEST_F(StatusTest, ABombBuffsFillEmptiesOverItsTime) {
    // Set before the buff is added, which takes its length from here.
    GameDataUtils::_randomContentSP.BombTime = 60;
    MapRoot::_instance->AddDefineBuff("Bomb");
    game->Frames(2);
    platform::Image* fill = View(2)->_itemImagefill;
    // The first second is taken off within two frames, so the fill is already 59/60, about 0.983,
    // rather than full.
    EXPECT_NEAR(fill->fillAmount, 59.0f / 60.0f, 1e-4);
    game->Frames(30 * 60);
    // Thirty seconds on, 29 of 60 are left, about 0.483. The tolerance of one and a half seconds
    // allows for a tick falling just before or after.
    EXPECT_NEAR(fill->fillAmount, 29.0f / 60.0f, 1.5f / 60.0f);
    game->Frames(30 * 60);
    EXPECT_FALSE(ViewShown(2));
}

TEST_F(StatusTest, TheGaugeShowsTheDashboardBoostAndItsStep) {
    MapRoot* map = MapRoot::_instance;
    map->AddDefineBuff("CashX2");
    // The second boost raises the step of the same slot instead of taking another.
    map->AddDefineBuff("CashX2");
    game->Frames(10);  // the screen reads the countdown a frame after it moves
    UIMainFactory* s = Screen();
    const BaseBuff& dash = GameDataUtils::_AllBuffsList[2];
    // The needle's angle is looked up by this step below, so the test stops here if it is wrong.
    ASSERT_EQ(dash.mlevel, 2);
    EXPECT_FALSE(s->dashWindow1->activeSelf());
    EXPECT_TRUE(s->dashWindow2->activeSelf());
    EXPECT_EQ(s->mutipleDashText->text(), Word("PRICE") + " x" + std::to_string(dash.Multi));
    EXPECT_EQ(s->timeDashText->text(), map->timeTextBuffADS);
    EXPECT_FLOAT_EQ(s->needleTransform->localEulerAngles().z, s->needleAngleArrays[2]);
    EXPECT_TRUE(s->needleAnim->IsPlaying("Needle"));
}

TEST_F(StatusTest, TheAlarmGlowsWhileTheLineIsBlocked) {
    MapRoot* map = MapRoot::_instance;
    map->set_MfactoryFlowState(FactoryFlowState::CrushBlock);
    game->Frames(1);
    EXPECT_EQ(Screen()->AlarmTips->color.a, Screen()->alarmColor.a);
    // Matching alarmColor alone would prove nothing if that colour were itself transparent.
    EXPECT_GT(Screen()->AlarmTips->color.a, 0.0f);
    map->set_MfactoryFlowState(FactoryFlowState::NormalFlow);
    game->Frames(1);
    EXPECT_EQ(Screen()->AlarmTips->color.a, 0.0f);
}

TEST_F(StatusTest, TheTruckButtonShowsTheTruckOnItsWayAndOneThatHasArrived) {
    UIMainFactory* s = Screen();
    MapRoot* map = MapRoot::_instance;
    // The truck's slot and its time text are written by hand, so TheInfoOfTruck must be called
    // after each change to bring the button up to date. The step, 3, also picks the picture,
    // GreenCar_3.
    GameDataUtils::_AllBuffsList[4].mlevel = 3;
    GameDataUtils::_AllBuffsList[4].duration = 14400;
    map->truckDuration = "4:0:0";
    s->TheInfoOfTruck();
    game->Frames(1);
    EXPECT_EQ(SpriteOf(s->truckImage), "GreenCar_3");
    EXPECT_FALSE(Shown(s->truckOriginImage));
    EXPECT_EQ(s->truckText->text(), "<color=#06F338>4:0:0</color>");
    // Four hours, 14400 seconds, fill half the bar, so the whole wait for this step is 28800
    // seconds.
    EXPECT_NEAR(s->truckFillImage->fillAmount, 0.5f, 1e-4);

    GameDataUtils::_AllBuffsList[4].duration = 0;
    map->isGainTruck = true;
    s->TheInfoOfTruck();
    game->Frames(1);
    // The step is still 3 here, so the arrival picture doesn't follow it.
    EXPECT_EQ(SpriteOf(s->truckImage), "GreenCar_5");
    EXPECT_EQ(s->truckText->text(), "<color=#06F338>" + Word("ARRIVE") + "</color>");
}

// ---- The special-event offer --------------------------------------------------------------

TEST_F(StatusTest, TheOfferHidesAtOnceWithNoVideoReady) {
    Appear();
    EXPECT_FALSE(OfferShown());
    game->Frames(5);
    EXPECT_FALSE(OfferShown());
    // The appearance is still reported once, although the offer hides straight away. Kinds 0 to 2
    // are reported as RandomBuff3 to RandomBuff5.
    EXPECT_EQ(events->Count("RandomBuff" + std::to_string(Screen()->randomIndex + 3) + ":Appear"),
              1);
}

TEST_F(StatusTest, TheOfferCountsDownWhileAVideoIsReadyThenGoes) {
    GameDataUtils::_randomContentSP.InterValTime = 3;  // about 300 frames
    MakeVideoReady();
    Appear();
    ASSERT_TRUE(OfferShown());
    const int n = Screen()->randomIndex + 3;
    EXPECT_EQ(SpriteOf(Screen()->randomEventSPBuffImage), "Buff0" + std::to_string(n));
    // The text must come from the same entry of the weight table as the picture, or the offer
    // would show one buff and describe another.
    EXPECT_EQ(Screen()->randomEventSPText.StrID,
              GameDataUtils::_randomContentSP.AllWeight.at(Screen()->randomIndex).first);
    // Half of the roughly 300 frames, so the fill stands near 0.5; the 160 after that make 310,
    // just past the end.
    game->Frames(150);
    EXPECT_TRUE(OfferShown());
    EXPECT_NEAR(Screen()->randomEventSPFill->fillAmount, 0.5f, 0.02f);
    game->Frames(160);
    EXPECT_FALSE(OfferShown());
    // The count is back at zero, ready for the next offer.
    EXPECT_EQ(Screen()->countRandomEventSPFill, 0.0f);
    // The free count is left as a fresh game has it, so this still counts as a new player's offer.
    EXPECT_EQ(events->Count("RandomBuff" + std::to_string(n) + ":NotNewPlayer_Appear"), 0);
}

struct OfferCase {
    int freeTimes;  // offers taken before
    bool free;
};

class TakingTheOffer : public StatusTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(TakingTheOffer, OpensThePanelFreeForTheFirstTwoAndForAVideoAfter) {
    const OfferCase& c = GetParam();
    // Set before the offer appears, because the appearance is also reported differently once the
    // free offers are used up.
    GameDataUtils::randomFreetime = c.freeTimes;
    // A free offer needs a ready video too, or it hides before it can be clicked.
    MakeVideoReady();
    Appear();
    ASSERT_TRUE(OfferShown());
    const std::string n = std::to_string(Screen()->randomIndex + 3);
    ClickPath(std::string(kScreen) + "RandomEventSP");
    EXPECT_FALSE(OfferShown());
    ASSERT_TRUE(SpecialShown());
    EXPECT_EQ(Special()->_isNewPlayer, c.free);
    EXPECT_EQ(Special()->adsImage->activeInHierarchy(), !c.free);
    EXPECT_EQ(Special()->randomEventSPText.StrID, Screen()->randomEventSPText.StrID);
    EXPECT_EQ(events->Count("RandomBuff" + n + ":Click"), 1);
    EXPECT_EQ(events->Count("RandomBuff" + n + ":notNewPlayer_Click"), c.free ? 0 : 1);
    EXPECT_EQ(events->Count("RandomBuff" + n + ":NotNewPlayer_Appear"), c.free ? 0 : 1);
    // Only free offers are counted, and already at the click, before the buff is granted: 0
    // becomes 1 and 1 becomes 2, while 2 and 7 stay.
    EXPECT_EQ(GameDataUtils::randomFreetime, c.free ? c.freeTimes + 1 : c.freeTimes);
}

// 1 is the last count that still gives a free offer and 2 the first that asks for a video; 7 shows
// that it stays so.
INSTANTIATE_TEST_SUITE_P(FirstSecondThird, TakingTheOffer,
                         ::testing::Values(OfferCase{0, true}, OfferCase{1, true},
                                           OfferCase{2, false}, OfferCase{7, false}),
                         [](const auto& info) {
                             // The count names the test, and names must be unique, so no two cases
                             // may share a count.
                             return "After" + std::to_string(info.param.freeTimes);
                         });

}  // namespace
