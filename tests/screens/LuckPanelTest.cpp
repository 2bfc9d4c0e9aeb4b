// The luck panel in the running game: its three events, the free-money sums, the half-second
// close that ignores a second press, the video button following the host, and rewards that
// arrive late or twice.
#include <gtest/gtest.h>

#include <string>

#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "line/LineMarkers.h"
#include "render/Sprite.h"
#include "screens/GatherTestSupport.h"
#include "screens/RewardPanelTestSupport.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::BigInteger;
using reward_testing::Cash;
using reward_testing::RewardPanelTest;
using reward_testing::Shown;
using reward_testing::Usable;

namespace {

// ---- The three events ------------------------------------------------------------------

struct EventCase {
    // The StrID of the text row that OpenLuck looks up. It also becomes the name of the test case,
    // so it must consist of letters and digits.
    const char* id;
    // The aplaceID the panel must take for this id. It is also the number in the event names, as
    // in RandomEvent2:WindowsAppear.
    int placeId;
    const char* picture;  // empty: none (the free-money group shows its sack)
    // video expects the single buttonADS, free expects the pair freeButton and freeADSButton. Each
    // case sets exactly one of the two.
    bool video, free;
};

class LuckEvents : public RewardPanelTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(LuckEvents, ShowTheirPictureAndChoices) {
    const EventCase& c = GetParam();
    // Has to come before the checks on the buttons: Usable also asks for an interactable button,
    // and the video buttons stay off while the host has no video.
    MakeVideoReady();
    UILuck* luck = OpenLuck(c.id);
    ASSERT_NE(luck, nullptr);
    EXPECT_TRUE(LuckShown());
    EXPECT_EQ(luck->aplaceID, c.placeId);
    const RandomContentText tex = reward_testing::TextRow(GameDataUtils::_randomContentText, c.id);
    EXPECT_EQ(luck->Title->text(), GameDataUtils::GetUnitLanguageStr(tex.Lebel));
    EXPECT_EQ(luck->sendTitle->text(), GameDataUtils::GetUnitLanguageStr(tex.LebelText));
    EXPECT_EQ(Usable(luck->buttonADS), c.video);
    EXPECT_EQ(Usable(luck->freeButton), c.free);
    EXPECT_EQ(Usable(luck->freeADSButton), c.free);
    EXPECT_FALSE(Shown(luck->buttonNo));
    EXPECT_TRUE(Usable(luck->closeBtn));
    if (*c.picture) {
        ASSERT_NE(luck->itemImage->sprite, nullptr);
        EXPECT_EQ(luck->itemImage->sprite->name(), c.picture);
        // The panel shows or hides the picture through its alpha, so that is what tells the two
        // kinds of event apart here.
        EXPECT_EQ(luck->itemImage->color.a, 1.0f);
        EXPECT_EQ(luck->MoneyText->text(), "");
    } else {
        EXPECT_EQ(luck->itemImage->color.a, 0.0f);
    }
    EXPECT_EQ(events->Count("RandomEvent" + std::to_string(c.placeId) + ":WindowsAppear"), 1);
    // Opening takes the special project off the line until it comes back.
    ProjectSpecific* project = MapRoot::_instance->projectSpecific();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->transform()->position().y, 30.0f);
}

// The number in the picture's name follows the place and not the multiplier: 8Multi has place 4
// and ICON_Multi_4, while 4Multi has place 2 and ICON_Multi_2.
INSTANTIATE_TEST_SUITE_P(AllEvents, LuckEvents,
                         ::testing::Values(EventCase{"4Multi", 2, "ICON_Multi_2", true, false},
                                           EventCase{"8Multi", 4, "ICON_Multi_4", true, false},
                                           EventCase{"FreeMoney", 3, "", false, true}),
                         [](const auto& info) { return std::string(info.param.id); });

// ---- The free-money sums -----------------------------------------------------------------

// Income 2.0K a second, 60 s of it, raised three times for free or five times for a video.
class FreeMoneyTest : public RewardPanelTest {
  protected:
    void SetUp() override {
        // Runs first because the lines below overwrite data of the game that it sets up.
        RewardPanelTest::SetUp();
        SetIncomePerSecond(Cash("2000000"));
        // Fixes the factors here so the sums don't move with the shipped tables. The plain sum is
        // 2000000 x 60 = 120000000 thousandths, the free choice pays three times that, 360000000,
        // and the video five times, 600000000.
        auto& rc = GameDataUtils::_randomContent;
        rc.FreeMoneyTime = 60;
        rc.FreeMoneyMulti = 3;
        rc.FreeMoneyMulti1 = 5;
        // A starting sum other than zero shows that a payment is added to the cash and does not
        // replace it.
        GameDataUtils::_currentMoney = Cash("1000");
    }
};

enum class Choice { Free, Video, Close, Escape, Quit };

struct SumCase {
    Choice choice;
    // The payment alone, without the 1000 the player starts with.
    const char* paid;   // in thousandths
    // Empty for Quit, where no button is pressed and no event is checked.
    const char* event;  // the design event of the press
};

std::string ChoiceName(Choice c) {
    // Indexed by the enum's value, so the names must stay in the order of Choice.
    const char* names[] = {"Free", "Video", "Close", "Escape", "Quit"};
    return names[static_cast<int>(c)];
}

class FreeMoneySums : public FreeMoneyTest, public ::testing::WithParamInterface<SumCase> {};

TEST_P(FreeMoneySums, PayWhatTheChoiceSays) {
    const SumCase& c = GetParam();
    MakeVideoReady();
    UILuck* luck = OpenLuck("FreeMoney");
    ASSERT_NE(luck, nullptr);
    // The panel shows the plain sum before either factor: 120000000 thousandths is 120K.
    EXPECT_EQ(luck->MoneyText->text(), "120K");
    switch (c.choice) {
        case Choice::Free:
            ClickLuck("FreeMoney/Button");
            break;
        case Choice::Video:
            // The press only asks for the video. The cash must still be 1000 here, and the payment
            // comes with Reward, which has a design event of its own beside that of the press.
            ClickLuck("FreeMoney/ADSButton");
            EXPECT_EQ(GameDataUtils::_currentMoney, Cash("1000")) << "paid before the reward";
            EXPECT_EQ(host->lastAdPlace(), UILuck::kVideoPlace);
            Reward();
            EXPECT_EQ(events->Count("RandomBuff:FreeMoneyX5ADS_Click:2"), 1);
            break;
        case Choice::Close:
            ClickLuck("Button_Close");
            break;
        case Choice::Escape:
            PanelManager::instance()->DismissCurrentPanel();
            break;
        case Choice::Quit:
            // Quitting with the panel open must still pay the plain sum, and at once, since no
            // frames are run before the cash is checked.
            PanelManager::instance()->SettleOpenPanelsForQuit();
            break;
    }
    // Checked before the frames in which the panel closes, so the payment must not wait for the
    // close.
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("1000") + Cash(c.paid));
    if (*c.event) {
        EXPECT_EQ(events->Count(c.event), 1) << c.event;
    }
    // For Quit only the cash is checked, not the messages to the screen or the closing of the
    // panel.
    if (c.choice != Choice::Quit) {
        EXPECT_EQ(sent.Count("UpdateTextMoney"), 1);
        EXPECT_EQ(sent.Count("ShowCoinAnimation"), 1);
        // The last message carries only what was paid, for example 120000000 for Close, and not
        // the new total.
        EXPECT_EQ(sent.sent.back().money, Cash(c.paid));
        game->Frames(40);
        EXPECT_FALSE(LuckShown());
    }
}

// All three ways of leaving without a choice pay the plain 120000000, so closing the panel never
// costs the player the base sum.
INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, FreeMoneySums,
    ::testing::Values(SumCase{Choice::Free, "360000000", "RandomBuff:FreeMoneyX1_Click"},
                      SumCase{Choice::Video, "600000000", "RandomBuff:FreeMoneyX5_Click"},
                      SumCase{Choice::Close, "120000000", "RandomEvent3:Close"},
                      SumCase{Choice::Escape, "120000000", "RandomEvent3:Close"},
                      SumCase{Choice::Quit, "120000000", ""}),
    [](const auto& info) { return ChoiceName(info.param.choice); });

// ---- The half-second close ---------------------------------------------------------------

struct PressCase {
    const char* first;
    const char* second;
    // What the first press alone pays. A second press that got through would raise the cash above
    // it.
    const char* paid;
};

class SecondPress : public FreeMoneyTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SecondPress, WithinTheHalfSecondDoesNothing) {
    const PressCase& c = GetParam();
    MakeVideoReady();
    ASSERT_NE(OpenLuck("FreeMoney"), nullptr);
    ClickLuck(c.first);
    // Forgets the calls made so far, so a showAds found at the end can only come from what follows
    // the first press.
    host->ClearCalls();
    ClickLuck(c.second);
    // Escape is a third attempt to get a payment out of the closing panel, and it must be ignored
    // too.
    PanelManager::instance()->DismissCurrentPanel();
    game->Frames(20);  // 0.4 s after the first press: still there, every button off
    ASSERT_TRUE(LuckShown());
    EXPECT_FALSE(Luck()->closeBtn->IsInteractable());
    EXPECT_FALSE(Luck()->freeButton->IsInteractable());
    EXPECT_FALSE(Luck()->freeADSButton->IsInteractable());
    // Eight more frames add about 0.13 s to the 0.4 s, which brings the time past the half second.
    game->Frames(8);
    EXPECT_FALSE(LuckShown());
    EXPECT_TRUE(host->CallsNamed("showAds").empty()) << "no video for the second press";
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("1000") + Cash(c.paid));
    EXPECT_EQ(sent.Count("UpdateTextMoney"), 1);
}

// The cases are named by index because their paths contain slashes, which a test name can't hold.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SecondPress,
    ::testing::Values(PressCase{"FreeMoney/Button", "FreeMoney/Button", "360000000"},
                      PressCase{"FreeMoney/Button", "FreeMoney/ADSButton", "360000000"},
                      PressCase{"Button_Close", "FreeMoney/Button", "120000000"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- Videos ------------------------------------------------------------------------------

TEST_F(RewardPanelTest, TheVideoButtonComesAliveWithinATenthOfASecondOfAVideo) {
    // Opened without MakeVideoReady, so the panel starts with no video to offer.
    UILuck* luck = OpenLuck("4Multi");
    ASSERT_NE(luck, nullptr);
    EXPECT_FALSE(luck->buttonADS->IsInteractable());
    EXPECT_TRUE(luck->buttonADS->GetComponent<platform::Image>()->IsGrey());
    // Time alone must not wake the button; only the host's video may.
    game->Frames(30);
    EXPECT_FALSE(luck->buttonADS->IsInteractable());
    host->SetVideoReady(true);
    // Six frames at 60 a second are the tenth of a second the panel has to notice the change.
    game->Frames(6);
    EXPECT_TRUE(luck->buttonADS->IsInteractable());
    EXPECT_FALSE(luck->buttonADS->GetComponent<platform::Image>()->IsGrey());
}

TEST_F(RewardPanelTest, TheFreeVideoButtonFollowsTheHostWhileThePanelIsOpen) {
    UILuck* luck = OpenLuck("FreeMoney");
    ASSERT_NE(luck, nullptr);
    EXPECT_FALSE(luck->freeADSButton->IsInteractable());
    EXPECT_EQ(luck->freeADSBUttonText->text(), GameDataUtils::GetUnitLanguageStr("Loading..."));
    host->SetVideoReady(true);
    game->Frames(6);
    EXPECT_TRUE(luck->freeADSButton->IsInteractable());
    EXPECT_EQ(luck->freeADSBUttonText->text(), GameDataUtils::GetUnitLanguageStr("Watch") + " X5");
    // Readiness can also be lost while the panel is open, and the button must then go off again.
    host->SetVideoReady(false);
    game->Frames(6);
    EXPECT_FALSE(luck->freeADSButton->IsInteractable());
}

struct MultiplierCase {
    const char* id;
    // Expected both in the first buff slot and as the whole income multiplier, so no other buff
    // may be running.
    int multi;
};

class MultiplierVideo : public RewardPanelTest,
                        public ::testing::WithParamInterface<MultiplierCase> {};

// The panel has closed long before the video ends; the reward still grants the buff, once
// however often the host reports it.
TEST_P(MultiplierVideo, GrantsTheBuffWhenTheLateRewardComesAndOnlyOnce) {
    const MultiplierCase& c = GetParam();
    MakeVideoReady();
    UILuck* luck = OpenLuck(c.id);
    ASSERT_NE(luck, nullptr);
    // Taken while this event is on the panel, because the names of the events checked later are
    // built from it.
    const std::string n = std::to_string(luck->aplaceID);
    ClickLuck("Button");
    EXPECT_EQ(events->Count("RandomEvent" + n + ":Click"), 1);
    game->Frames(40);
    EXPECT_FALSE(LuckShown());
    // A Multi of 0 marks the first slot as still empty.
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].Multi, 0) << "nothing before the reward";
    Reward();
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].StrID, c.id);
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].Multi, c.multi);
    EXPECT_EQ(GameDataUtils::IncomeMultiplier(), c.multi);
    // Repeats the reward as a raw host message, since FinishVideo has already ended the video. The
    // game must recognise it as a duplicate.
    host->SendToGame(R"({"function":"receivedAdMsg","msgType":1,"adType":2,"reward":1})");
    game->Frames(2);
    // Counted after the duplicate, so 1 means that the second report was not logged again. The
    // single closeAds below shows the same for the host's side.
    EXPECT_EQ(events->Count("RandomEvent" + n + ":Ads:2"), 1);
    auto closes = host->CallsNamed("closeAds");
    // Must be an assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].args.at(0), "{\"adType\":4}");
}

INSTANTIATE_TEST_SUITE_P(FourAndEight, MultiplierVideo,
                         ::testing::Values(MultiplierCase{"4Multi", 4},
                                           MultiplierCase{"8Multi", 8}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(FreeMoneyTest, ALateVideoRewardPaysTheSumItWasAskedForWhateverThePanelShowsNow) {
    MakeVideoReady();
    ASSERT_NE(OpenLuck("FreeMoney"), nullptr);
    ClickLuck("FreeMoney/ADSButton");
    // Lets the panel close, so the next event opens it afresh.
    game->Frames(40);
    // The next event comes while the video still plays, at a higher income.
    SetIncomePerSecond(Cash("9000000"));
    ASSERT_NE(OpenLuck("4Multi"), nullptr);
    Reward();
    // The sum was fixed at the press: 2000000 x 60 x 5 = 600000000. Worked out from the new income
    // it would be 9000000 x 60 x 5 = 2700000000.
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("1000") + Cash("600000000"));
    EXPECT_TRUE(LuckShown()) << "the reward leaves the new event open";
    EXPECT_TRUE(Luck()->closeBtn->IsInteractable());
    // The video was asked for by FreeMoney, so it must not grant the multiplier of the event now
    // on show.
    EXPECT_EQ(GameDataUtils::_AllBuffsList[0].Multi, 0);
}

// ---- The special project that carries nothing ---------------------------------------------

TEST_F(RewardPanelTest, AProjectWithoutAnEventOpensNothingAndComesBackLater) {
    // A default row stands for a project that carries no event. The panel must stay shut, yet the
    // project still has to leave the line for its waiting height.
    gc->OpenUILuck(RandomContentText{});
    game->Frames(5);
    EXPECT_FALSE(LuckShown());
    EXPECT_EQ(MapRoot::_instance->projectSpecific()->transform()->position().y, 30.0f);
}

}  // namespace
