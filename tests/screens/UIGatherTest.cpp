// The gather panel in the running game: its three modes in several languages, the video
// offers through the desktop host, the rewards, the late reward, and the coin flight it asks
// the main screen for.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/GameObject.h"
#include "data/AmountText.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "factory/CircleGuidanceController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "screens/GatherTestSupport.h"
#include "screens/UIGather.h"
#include "store/Prefs.h"
#include "support/LogCapture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using gather_testing::GatherGameTest;
using platform::BigInteger;

namespace {

// Opens the gather panel with a chosen offer and mode, presses its buttons and follows the money.
// A plain press pays at once, while a video press first goes to the host and pays only when the
// host reports the reward. Each test then compares the cash and experience with what was sent to
// the main screen, the design events and the calls the host received. The last tests reach the
// panel the way the game does, by coming back after an absence and through the tutorial. The mode
// numbers also index the names in ModeName, so they have to stay 0 to 2.
constexpr int kCollect = 0, kOffline = 1, kFastCash = 2;

// Amounts are thousandths of cash, so "86400000" is 86400 cash. They are given as text because the
// largest in this file does not fit into 64 bits; the text must be a valid number, since the
// result of Parse is used unchecked.
BigInteger Cash(const char* thousandths) {
    return *BigInteger::Parse(thousandths);
}

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

// A control inside a hidden parent counts as not shown, and so does a missing one.
bool Shown(platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// Setting the code alone is not enough: the texts change only when DBManager loads them again.
// Call it before opening the panel, so that the panel and Word read the same language.
void UseLanguage(const std::string& code) {
    GameDataUtils::CurrentLanguage = code;
    platform::GameObject* sdk = platform::GameObject::FindInScenes("SDK");
    ASSERT_NE(sdk, nullptr);
    sdk->GetComponent<DBManager>()->LoadlanguageInfor();
}

// ---- The three modes, in three scripts -----------------------------------------------------

struct ModeCase {
    int mode;
    const char* language;
    const char* title;  // language key
    // Which of the three buttons is expected to show: the plain one, the video one and the single
    // one of fast cash.
    bool gather, doubled, done;
};

// The test framework needs names that are unique and made of letters, digits or underscores; mode
// plus language gives, for example, "OfflineAR".
std::string ModeName(const ::testing::TestParamInfo<ModeCase>& info) {
    const char* names[] = {"Collect", "Offline", "FastCash"};
    return std::string(names[info.param.mode]) + info.param.language;
}

class GatherModes : public GatherGameTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GatherModes, ShowTheirTitleButtonsAndCaptions) {
    const ModeCase& c = GetParam();
    UseLanguage(c.language);
    // Without a ready video the second button would read "Loading..." instead of the caption
    // checked below.
    MakeVideoReady();
    UIGather* panel = Open(Cash("86400000"), c.mode);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(GameDataUtils::isInOfflinePanel);
    EXPECT_EQ(panel->_mtopLabel->text(), Word(c.title));
    // If a text were missing and the lookup gave back its key, the comparison above would still
    // hold on both sides; this one would not.
    EXPECT_NE(panel->_mtopLabel->text(), c.title) << "the title is not translated";
    EXPECT_EQ(Shown(panel->_mGather), c.gather);
    EXPECT_EQ(Shown(panel->_mGatherDouble), c.doubled);
    EXPECT_EQ(Shown(panel->_mGatherFastOnly), c.done);
    if (c.gather) {
        EXPECT_EQ(panel->_mGatherText->text(), Word("Gather"));
    }
    if (c.doubled) {
        EXPECT_EQ(panel->_mGatherDoubleText->text(),
                  Word("Watch") + (c.mode == kCollect ? " 2X" : " 5X"));
    }
    if (c.done) {
        EXPECT_EQ(panel->_mGatherFastOnlyText->text(), Word("Done!"));
    }
    // The number counts up for a second, so it is read only after 60 frames: 86400000 thousandths
    // are 86400 cash, "$86.4K".
    game->Frames(60);
    EXPECT_EQ(panel->_mGlodLabel->text(), "$86.4K");
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, GatherModes,
    ::testing::Values(ModeCase{kCollect, "EN", "UIGather_0", true, true, false},
                      ModeCase{kOffline, "EN", "UIGather_1", true, true, false},
                      ModeCase{kFastCash, "EN", "UIGather_0", false, false, true},
                      ModeCase{kCollect, "CN", "UIGather_0", true, true, false},
                      ModeCase{kOffline, "AR", "UIGather_1", true, true, false},
                      ModeCase{kFastCash, "AR", "UIGather_0", false, false, true}),
    ModeName);

// ---- Gathering ---------------------------------------------------------------------------

struct RewardCase {
    int mode;
    bool video;
    // What the offer is multiplied by: 1 without a video, 2 for a collect with one, 5 for offline
    // income with one.
    int factor;
    const char* event;       // what the main screen hears about the cash
    const char* pressEvent;  // the design event of the press
    bool experience;         // whether the amount also counts as experience
};

class GatherRewards : public GatherGameTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(GatherRewards, PayTheAmountTimesTheOfferAndClose) {
    const RewardCase& c = GetParam();
    // One cash is there beforehand, so a payment that replaced the cash instead of adding to it
    // would show.
    GameDataUtils::_currentMoney = Cash("1000");
    const BigInteger offer = Cash("250000");
    if (c.video) MakeVideoReady();
    Open(offer, c.mode);
    // Forgets the calls made while opening, so the exact counts below cover only the press and the
    // closing.
    host->ClearCalls();
    Click(c.video ? "Button_Double" : "Button_Gather");
    if (c.video) {
        auto shows = host->CallsNamed("showAds");
        ASSERT_EQ(shows.size(), 1u);
        // Both modes ask for the same kind of ad; the place tells them apart, 6 for collect and 7
        // for offline.
        EXPECT_EQ(shows[0].args.at(0), std::string("{\"adType\":2,\"adPlace\":") +
                                           (c.mode == kCollect ? "6" : "7") + "}");
        EXPECT_EQ(GameDataUtils::_currentMoney, Cash("1000")) << "paid before the reward";
        host->FinishVideo(true);
        // The reward is taken up in the frame after the host reports it.
        game->Frames(1);
    }
    // For offline with a video this is 250000 * 5 = 1250000, so the cash ends at 1251000 and the
    // experience at 1250000.
    const BigInteger paid = offer * BigInteger(c.factor);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("1000") + paid);
    EXPECT_EQ(GameDataUtils::_currentExp, c.experience ? paid : BigInteger(0));
    ASSERT_EQ(sent.Count(c.event), 1);
    ASSERT_EQ(sent.Count("ShowCoinAnimation"), 1);
    // The last message carries the sum really paid, after the factor, and not the bare offer.
    EXPECT_EQ(sent.sent.back().money, paid);
    EXPECT_EQ(sent.sent.back().animType, 0);
    EXPECT_EQ(events->Count(c.pressEvent), 1);
    if (c.video) {
        EXPECT_EQ(
            events->Count(c.mode == kCollect ? "Gather:x2Click_Ads:2" : "OffLine:x5Click_Ads:2"),
            1);
    }

    // Closed a moment later; the banner slot is closed too.
    game->Frames(8);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(GameDataUtils::isInOfflinePanel);
    auto closes = host->CallsNamed("closeAds");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].args.at(0), "{\"adType\":4}");
}

INSTANTIATE_TEST_SUITE_P(
    CollectAndOffline, GatherRewards,
    ::testing::Values(RewardCase{kCollect, false, 1, "GatherMoney", "Gather:x1Click", false},
                      RewardCase{kCollect, true, 2, "GatherMoney", "Gather:x2Click", false},
                      RewardCase{kOffline, false, 1, "UpdateTextMoney", "OffLine:x1Click", true},
                      RewardCase{kOffline, true, 5, "UpdateTextMoney", "OffLine:x5Click", true}),
    [](const auto& info) {
        // Mode and video together tell the four cases apart, so the names do not clash.
        return std::string(info.param.mode == kCollect ? "Collect" : "Offline") +
               (info.param.video ? "WithVideo" : "Once");
    });

TEST_F(GatherGameTest, OfflineFiveFoldExperienceStopsAtTheLevelMaximum) {
    GameDataUtils::_currentExp = Cash("100");
    // The payment is 100000 * 5 = 500000. Added to 100 it would pass the maximum of 300000, so the
    // experience stops there while the cash gets the full sum.
    GameDataUtils::_currentLevelMaxExp = Cash("300000");
    MakeVideoReady();
    Open(Cash("100000"), kOffline);
    Click("Button_Double");
    host->FinishVideo(true);
    game->Frames(1);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("500000"));
    EXPECT_EQ(GameDataUtils::_currentExp, Cash("300000"));
}

// The player gathered once while the video was still playing (Escape, or a panel that moved
// on): the reward, when it comes, pays the rest of the doubled offer.
TEST_F(GatherGameTest, ALateRewardAfterGatheringOncePaysTheRestOfTheOffer) {
    MakeVideoReady();
    Open(Cash("40000"), kCollect);
    Click("Button_Double");
    // Called on the panel directly, while the video is still running, to take the plain offer of
    // 40000 first.
    Panel()->OnGather();
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("40000"));
    game->Frames(10);
    EXPECT_FALSE(PanelShown());

    // The panel is already hidden, yet the reward still has to find its offer. Twice 40000 is
    // 80000, and 40000 of it is paid, so another 40000 comes in; paying the full double would end
    // at 120000.
    host->FinishVideo(true);
    game->Frames(10);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("80000"));
    EXPECT_EQ(sent.Count("GatherMoney"), 1);
    EXPECT_EQ(sent.Count("UpdateTextMoney"), 1) << "the late part is shown as it comes in";
    // One coin flight for each of the two payments.
    EXPECT_EQ(sent.Count("ShowCoinAnimation"), 2);
    EXPECT_EQ(events->Count("Gather:x2Click_Ads:2"), 1);
    EXPECT_FALSE(PanelShown()) << "the late reward does not reopen anything";
}

TEST_F(GatherGameTest, APressWithNothingLeftOnOfferChangesNothing) {
    Open(Cash("7000"), kFastCash);
    UIGather* panel = Panel();
    panel->OnGatherFastOnly();
    // The first press used up the offer. This one comes in the same frame, before the panel can
    // close, so only the empty offer keeps it from paying 7000 again.
    panel->OnGatherFastOnly();
    panel->OnDoubleGather();
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("7000"));
    EXPECT_EQ(sent.Count("UpdateTextMoney"), 1);
    EXPECT_EQ(sent.Count("ShowCoinAnimation"), 1);
    EXPECT_TRUE(host->CallsNamed("showAds").empty());
}

// ---- The video offer ---------------------------------------------------------------------

TEST_F(GatherGameTest, TheVideoButtonSaysLoadingUntilTheHostHasAVideo) {
    UIGather* panel = Open(Cash("90000"), kCollect);
    // The button's face, its ad icon and its caption are greyed one by one, so all three are
    // checked both before and after the video arrives.
    platform::Image* face = panel->_mGatherDouble->GetComponent<platform::Image>();
    EXPECT_EQ(panel->_mGatherDoubleText->text(), Word("Loading..."));
    EXPECT_FALSE(panel->_mGatherDouble->IsInteractable());
    EXPECT_TRUE(face->IsGrey());
    EXPECT_TRUE(panel->adsImage->IsGrey());
    EXPECT_TRUE(panel->_mGatherDoubleText->IsGrey());
    Click("Button_Double");
    EXPECT_TRUE(host->CallsNamed("showAds").empty());
    game->Frames(120);
    // After two seconds of waiting there must still be a single poll; one that was added with each
    // look would pile up here.
    EXPECT_EQ(gc->mLogicScheduler().CountKey("loopCheckAdsShowState"), 1u) << "one poll runs";

    host->SetVideoReady(true);
    // Seen by the next look, at most a tenth of a second later.
    EXPECT_TRUE(game->RunUntil(
        [&] { return panel->_mGatherDoubleText->text() == Word("Watch") + " 2X"; }, 8));
    EXPECT_TRUE(panel->_mGatherDouble->IsInteractable());
    EXPECT_FALSE(face->IsGrey());
    EXPECT_FALSE(panel->adsImage->IsGrey());
    EXPECT_FALSE(panel->_mGatherDoubleText->IsGrey());
    // The poll ends itself once it has found a video.
    EXPECT_EQ(gc->mLogicScheduler().CountKey("loopCheckAdsShowState"), 0u);
    Click("Button_Double");
    EXPECT_EQ(host->CallsNamed("showAds").size(), 1u);
}

TEST_F(GatherGameTest, AVideoThatNeverPaysLeavesTheOfferOpen) {
    MakeVideoReady();
    Open(Cash("50000"), kOffline);
    Click("Button_Double");
    // The video ends without a reward. The half second after it gives a wrong payment or a closing
    // panel time to show.
    host->FinishVideo(false);
    game->Frames(30);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(0));
    // The plain offer is still whole, so it pays 50000 and not a multiple of it.
    Click("Button_Gather");
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("50000"));
}

// ---- Fast cash and the number ------------------------------------------------------------

TEST_F(GatherGameTest, FastCashShowsTheAmountAtOnceWithOneDoneButton) {
    const BigInteger amount = Cash("123456789");
    // Called with the amount alone, this opens the fast cash mode.
    gc->OpenUIGather(amount);
    UIGather* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Read before a single frame has run, so there is no counting up here. 123456.789 cash is cut
    // to 123.4K; rounding would give 123.5K.
    EXPECT_EQ(panel->_mGlodLabel->text(), "$123.4K");
    game->Frames(20);
    EXPECT_EQ(panel->_mGlodLabel->text(), "$123.4K");
    EXPECT_EQ(panel->_mGatherFastOnlyText->text(), Word("Done!"));
    Click("Button_GatherFastOnly");
    EXPECT_EQ(GameDataUtils::_currentMoney, amount);
    EXPECT_EQ(sent.Count("UpdateTextMoney"), 1);
    EXPECT_EQ(sent.Count("ShowCoinAnimation"), 1);
    EXPECT_EQ(sent.Count("GatherMoney"), 0);
}

struct CountCase {
    const char* thousandths;
    const char* end;  // the text once counted up
};

class GatherCount : public GatherGameTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GatherCount, CountsUpOverASecondKeepingTheWholeUnit) {
    const CountCase& c = GetParam();
    UIGather* panel = Open(Cash(c.thousandths), kCollect);
    // Counted in the money notation, with the decimals the amount itself shows.
    const AmountText end = AmountText::Split(std::string(c.end).substr(1));
    // Read right after opening, while the number is still on its way: it has to be above zero and
    // below the end.
    const std::string mid = panel->_mGlodLabel->text();
    ASSERT_EQ(mid.substr(0, 1), "$") << mid;
    const AmountText midParts = AmountText::Split(mid.substr(1));
    // The unit is that of the final amount from the start, so "$12.3K" is reached through smaller
    // numbers of K and not through plain cash.
    EXPECT_EQ(midParts.unit, end.unit) << mid;
    // Either both texts have a decimal point or neither has: "$3K" counts in whole steps, "$200.0"
    // in tenths.
    EXPECT_EQ(midParts.number.find('.') == std::string::npos,
              end.number.find('.') == std::string::npos)
        << mid;
    EXPECT_LT(std::stof(midParts.number), std::stof(end.number)) << mid;
    EXPECT_GT(std::stof(midParts.number), 0.0f) << mid;
    game->Frames(40);
    // The last step reads as the same amount does on every other screen.
    EXPECT_EQ(panel->_mGlodLabel->text(), c.end);
    EXPECT_EQ(panel->_mGlodLabel->text(), MoneyText(Cash(c.thousandths)));
}

// The cases run from plain cash to the letter units. The fourth is 12.3 * 10^15 cash and reads
// "aa"; the fifth is 98.7 * 10^18 and reads "ab", one unit higher.
INSTANTIATE_TEST_SUITE_P(Units, GatherCount,
                         ::testing::Values(CountCase{"200000", "$200.0"},
                                           CountCase{"3000000", "$3K"},
                                           CountCase{"12345678", "$12.3K"},
                                           CountCase{"12300000000000000000", "$12.3aa"},
                                           CountCase{"98700000000000000000000", "$98.7ab"}),
                         [](const auto& info) { return "Index" + std::to_string(info.index); });

TEST_F(GatherGameTest, ATemplateWithoutItsPartsIsReportedAndStillPays) {
    // Has to exist before the component is added, because the missing parts are reported at that
    // moment.
    testing_support::LogCapture log;
    // An object with the panel's name but no children, so none of the labels and buttons the
    // component looks for can be found.
    platform::GameObject* bare = platform::GameObject::Create(
        "UIGather", PanelManager::instance()->UITransform()->gameObject(), true);
    auto* panel = bare->AddComponent<UIGather>();
    bool named = false;
    for (const std::string& line : log.At(spdlog::level::err))
        named |= line.find("Panel_Gather/Button_Double/com/Text") != std::string::npos;
    EXPECT_TRUE(named) << "the missing parts are named";
    panel->OnShow(Cash("3000"), true);
    // Longer than the count-up of a second, so its steps also run without a label to write to.
    game->Frames(70);
    panel->OnGather();
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("3000"));
    // The second offer adds to the first: 3000 + 1000 = 4000.
    panel->OnShowFastCash(Cash("1000"));
    panel->OnGatherFastOnly();
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("4000"));
}

// ---- How the panel is reached ------------------------------------------------------------

TEST_F(GatherGameTest, ComingBackOffersWhatTheFactoryEarnedWhileAway) {
    using namespace std::chrono_literals;
    // With the clock held still, the absences below are exact and the frames that run do not add
    // to them.
    platform::Clock::Pin(std::chrono::system_clock::time_point(1'800'000'000s));
    GameDataUtils::_ballOptionData[0].IsUpgrades = true;
    GameDataUtils::_ballOptionData[0]._mlebelPrice = Cash("2000");
    // Only the first kind earns, so the offer is its 2000 times the seconds away.
    for (std::size_t i = 1; i < GameDataUtils::_ballOptionData.size(); ++i)
        GameDataUtils::_ballOptionData[i].IsUpgrades = false;
    // Sets the stored time to an hour ago: 3600 * 2000 = 7200000. It is counted from the pinned
    // clock, so the pin has to come first.
    platform::Prefs::SetString("GatherImdex", std::to_string(gc->NowTimeIndex() - 3600));
    game->Pause(false);
    game->Frames(30);
    UIGather* panel = Panel();
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(panel->_isCollect);
    EXPECT_EQ(panel->_money, Cash("7200000"));
    EXPECT_EQ(events->Count("OffLine:Appear"), 1);

    // A focus change is not time away.
    platform::Prefs::SetString("GatherImdex", std::to_string(gc->NowTimeIndex() - 600));
    game->Focus(true);
    game->Frames(2);
    EXPECT_EQ(panel->_money, Cash("7200000"));
    // Another return while it shows adds what that absence earned to the same offer.
    game->Pause(false);
    game->Frames(30);
    EXPECT_EQ(panel->_money, Cash("8400000"));
    // The open offer is also kept in the prefs. Gathering has to clear both the stored value and
    // the one in memory, or the same income would be offered again.
    EXPECT_EQ(platform::Prefs::GetString(GameController::kOfflinePendingKey), "8400000");
    Click("Button_Gather");
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("8400000"));
    EXPECT_TRUE(gc->pendingOfflineIncome().IsZero());
    EXPECT_FALSE(platform::Prefs::HasKey(GameController::kOfflinePendingKey));
    // The pin is set through a static call and does not belong to this test's game, so it is
    // released for the tests that follow.
    platform::Clock::Unpin();
}

TEST_F(GatherGameTest, DesignEventsFollowTheTutorialAndThePlayersKinds) {
    GameDataUtils::IsinGuidance = true;
    Open(Cash("1000"), kCollect);
    Click("Button_Gather");
    // Lets the first panel close before the next one is opened.
    game->Frames(10);
    EXPECT_EQ(events->Count("Gather:Appear"), 0);
    EXPECT_EQ(events->Count("Gather:x1Click"), 0);
    EXPECT_EQ(events->Count("Gather:notNewPlayer_x1Click"), 0);

    GameDataUtils::IsinGuidance = false;
    // With three kinds unlocked the player no longer counts as new, and the press sends the extra
    // event besides the usual one.
    for (std::size_t i = 0; i < 3; ++i)
        GameDataUtils::_ballOptionData[i].IsUpgrades = true;
    Open(Cash("1000"), kCollect);
    Click("Button_Gather");
    EXPECT_EQ(events->Count("Gather:Appear"), 1);
    EXPECT_EQ(events->Count("Gather:x1Click"), 1);
    EXPECT_EQ(events->Count("Gather:notNewPlayer_x1Click"), 1);
}

TEST_F(GatherGameTest, TheTutorialLeadsThroughTheGatherAndEndsWithIt) {
    const std::string collect = "UI_Canvas/UI/UIMainFactory/UITop/TopPanle/Button_Collect";
    GameDataUtils::IsinGuidance = true;
    // Stands for the steps before this one: in play this flag is set once the vehicle has been
    // tapped. The waiting income below gives the collect button something to hand over.
    gc->_mapRoot()->guidancethreePoint = true;
    GameDataUtils::_collectMoney = Cash("5000");
    WindowSwitch* panels = PanelManager::instance()->windowswitch;
    // True only while the mask is the current panel and its hole shows the target's own Image; a
    // mask that is up but points elsewhere does not count.
    auto maskOn = [&](platform::GameObject* target) {
        if (!panels->curPanel || panels->curPanel->name != "UIGuidanceMask") return false;
        auto* mask = panels->curPanel->obj->GetComponent<CircleGuidanceController>();
        return mask && target && mask->targetImage() == target->GetComponent<platform::Image>();
    };
    // The main screen points at its collect button first; the tap opens the panel.
    ASSERT_TRUE(
        game->RunUntil([&] { return maskOn(platform::GameObject::FindInScenes(collect)); }, 120));
    host->ClearCalls();
    ClickPath(collect);
    game->Frames(30);
    UIGather* panel = Panel();
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(maskOn(panel->_mGather->gameObject())) << "the mask points at the gather button";
    // Kept now, because after the tap the mask is no longer the current panel and could not be
    // reached this way.
    auto* mask = panels->curPanel->obj->GetComponent<CircleGuidanceController>();

    // The tap reaches the button through the mask's hole.
    Click("Button_Gather");
    EXPECT_EQ(events->Count("Guide:Gather2"), 1);
    // The host may log other events too, so the calls are searched for this one instead of being
    // counted.
    bool reported = false;
    for (auto& call : host->CallsNamed("logEvent"))
        reported |= call.args.at(0) == "{\"type\":\"trutorial\",\"success\":1}";
    EXPECT_TRUE(reported);
    EXPECT_EQ(GameDataUtils::_currentMoney, Cash("5000"));
    game->Frames(10);
    EXPECT_FALSE(GameDataUtils::IsinGuidance) << "the tutorial is over";
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(mask->gameObject()->activeInHierarchy());
    ASSERT_TRUE(panels->curPanel);
    // With the mask and the gather panel both gone, the main screen must be the current panel
    // again.
    EXPECT_EQ(panels->curPanel->name, "UIMainFactory");
}

}  // namespace
