// The special-event panel in the running game: free for a new player's first two offers, for
// a video after that; the buff granted once, at once or when the reward comes; and a free
// offer left by Escape or a quit kept for the next time.
#include <gtest/gtest.h>

#include <string>

#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "screens/GatherTestSupport.h"
#include "screens/RewardPanelTestSupport.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using reward_testing::RewardPanelTest;
using reward_testing::Shown;
using reward_testing::TextRow;
using reward_testing::Usable;

namespace {

class SpecialEventTest : public RewardPanelTest {
  protected:
    // Opens the panel as the main screen's offer does, for kind i (0 Firepower, 1 RareMetals,
    // 2 Bomb).
    UIRandomEventSP* Open(int i, bool free) {
        static const char* const kinds[] = {"Firepower", "RareMetals", "Bomb"};
        GameDataUtils::randomIndex = i;
        auto sprite = Screen()->LoadTexturePackageImage(i + 3);
        gc->OpenUIRandomEventSP(TextRow(GameDataUtils::_randomContentTextSP, kinds[i]), sprite,
                                free);
        game->Frames(20);
        return Special();
    }
    platform::Vec2 CaptionAt() const {
        return dynamic_cast<platform::RectTransform*>(Special()->btnText->transform())
            ->anchoredPosition();
    }
};

TEST_F(SpecialEventTest, AFreeOfferShowsFreeCentredAndGrantsTheBuffWithoutAVideo) {
    UIRandomEventSP* panel = Open(2, true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(SpecialShown());
    EXPECT_EQ(panel->btnText->text(), GameDataUtils::GetUnitLanguageStr("Free"));
    EXPECT_FALSE(panel->adsImage->activeInHierarchy());
    EXPECT_EQ(CaptionAt().x, 0.0f);
    EXPECT_EQ(CaptionAt().y, 0.0f);
    EXPECT_TRUE(Usable(panel->gatherButton));
    EXPECT_EQ(panel->contentText->text(), GameDataUtils::GetUnitLanguageStr("Bomb_Info"));
    EXPECT_EQ(events->Count("RandomBuff5:win_Appear"), 1);
    const float spawnBefore = GameDataUtils::LoopCreateBallTime;

    ClickSpecial("Button");
    EXPECT_TRUE(host->CallsNamed("showAds").empty());
    EXPECT_FALSE(SpecialShown());
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].StrID, "Bomb");
    EXPECT_GT(GameDataUtils::_AllBuffsList[3].duration, 0);
    // Applied at once: bombs drop faster.
    EXPECT_LT(GameDataUtils::LoopCreateBallTime, spawnBefore);
}

TEST_F(SpecialEventTest, AVideoOfferWaitsForAVideoAndGrantsOnTheRewardOnce) {
    UIRandomEventSP* panel = Open(0, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->adsImage->activeInHierarchy());
    EXPECT_EQ(CaptionAt().x, panel->originBtnTextVec2.x);
    EXPECT_FALSE(panel->gatherButton->IsInteractable());
    EXPECT_EQ(panel->btnText->text(), GameDataUtils::GetUnitLanguageStr("Loading..."));
    host->SetVideoReady(true);
    game->Frames(6);
    EXPECT_TRUE(panel->gatherButton->IsInteractable());
    EXPECT_EQ(panel->btnText->text(), GameDataUtils::GetUnitLanguageStr("Watch"));

    ClickSpecial("Button");
    EXPECT_EQ(events->Count("RandomBuff3:win_Click"), 1);
    EXPECT_EQ(host->lastAdPlace(), UIRandomEventSP::kVideoPlace);
    game->Frames(30);
    EXPECT_TRUE(SpecialShown()) << "open until the reward arrives";
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].duration, 0);
    EXPECT_FALSE(panel->gatherButton->IsInteractable()) << "the video cannot be asked twice";

    Reward();
    EXPECT_FALSE(SpecialShown());
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].StrID, "Firepower");
    EXPECT_EQ(events->Count("RandomBuff3:Ads:2"), 1);
    const auto left = GameDataUtils::_AllBuffsList[3].duration;
    host->SendToGame(R"({"function":"receivedAdMsg","msgType":1,"adType":2,"reward":1})");
    game->Frames(2);
    EXPECT_EQ(events->Count("RandomBuff3:Ads:2"), 1) << "a second reward message grants nothing";
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].duration, left);
}

TEST_F(SpecialEventTest, ClosingAVideoOfferGrantsNothing) {
    host->SetVideoReady(true);
    ASSERT_NE(Open(1, false), nullptr);
    ClickSpecial("CloseButton");
    EXPECT_FALSE(SpecialShown());
    EXPECT_EQ(events->Count("RandomBuff4:win_Close"), 1);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].duration, 0);
    EXPECT_EQ(host->CallsNamed("closeAds").size(), 1u);
}

enum class Leave { Escape, Quit, CloseButton };

std::string LeaveName(Leave how) {
    const char* names[] = {"Escape", "Quit", "CloseButton"};
    return names[static_cast<int>(how)];
}

class LeavingAFreeOffer : public SpecialEventTest, public ::testing::WithParamInterface<Leave> {};

// The close button declines the free offer; Escape and quitting leave without a choice and
// keep it free for the next offer.
TEST_P(LeavingAFreeOffer, KeepsItFreeUnlessDeclined) {
    GameDataUtils::randomFreetime = 1;  // the second free offer, counted when it was taken
    ASSERT_NE(Open(0, true), nullptr);
    switch (GetParam()) {
        case Leave::Escape:
            PanelManager::instance()->DismissCurrentPanel();
            EXPECT_FALSE(SpecialShown());
            break;
        case Leave::Quit:
            PanelManager::instance()->SettleOpenPanelsForQuit();
            break;
        case Leave::CloseButton:
            ClickSpecial("CloseButton");
            break;
    }
    const int expected = GetParam() == Leave::CloseButton ? 1 : 0;
    EXPECT_EQ(GameDataUtils::randomFreetime, expected);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].duration, 0);
    // Given back once, however often the player leaves.
    PanelManager::instance()->DismissCurrentPanel();
    PanelManager::instance()->SettleOpenPanelsForQuit();
    EXPECT_EQ(GameDataUtils::randomFreetime, expected);
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, LeavingAFreeOffer,
                         ::testing::Values(Leave::Escape, Leave::Quit, Leave::CloseButton),
                         [](const auto& info) { return LeaveName(info.param); });

// The video ended without its reward, the player closed the panel, and the host reports the
// reward late after all: the buff is granted and nothing else closes.
TEST_F(SpecialEventTest, ALateRewardAfterClosingStillGrantsAndClosesNothingElse) {
    host->SetVideoReady(true);
    ASSERT_NE(Open(1, false), nullptr);
    ClickSpecial("Button");
    ClickSpecial("CloseButton");
    EXPECT_FALSE(SpecialShown());
    gc->OpenUIGather(reward_testing::Cash("5000"), true);
    game->Frames(10);
    Reward();
    EXPECT_EQ(GameDataUtils::_AllBuffsList[3].StrID, "RareMetals");
    EXPECT_TRUE(PanelShown()) << "the gather panel on top stays";
}

}  // namespace
