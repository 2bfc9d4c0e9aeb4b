// The boost and shop lists as a player meets them: rows pressed on the screen, diamonds paid
// to the exact price, the shop opened when they fall short, videos that pay once, and buttons
// that follow the host's videos and the fast-cash cool-down from frame to frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "factory/MapRoot.h"
#include "framework/RecyclingList.h"
#include "harness/GameHarness.h"
#include "screens/GatherTestSupport.h"
#include "screens/UIMainFactory.h"
#include "ui/Button.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using platform::BigInteger;
using platform::GameObject;

namespace {

// A tab's name follows this prefix, and below it lie the tab's button, its panel and the button
// that closes it.
const std::string kTabs = "UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/";

// Rows of the boost list, in its order.
enum BoostRow { FastCash2H, BoostFreeGem, FastCash24H, FastCash3D, FastCash7D, CashX2, CashX4 };

// Gives the tests a player with income and no diamonds, and the steps they share: open a tab,
// fetch a row's buy button, read its caption, finish a video. `events` holds what the game
// reported and `sent` the messages it sent.
class BoostShopLists : public gather_testing::GatherGameTest {
  protected:
    // The base set-up has to come first, because the map, the game and the message recorder are
    // used right after it.
    void SetUp() override {
        GatherGameTest::SetUp();
        // A player who owns the first kind: its income rate pays the fast cash.
        MapRoot::_instance->BuyOrUpgrateItemBall(0, true);
        for (const char* name : {"OpenShopPlane", "UpGentext"})
            sent.Listen(name);
        // The balance is set after the purchase, so tests start from zero whatever that purchase
        // did.
        GameDataUtils::set_currentDiamond(0);
        game->Frames(2);
    }
    UIMainFactory* Screen() const {
        return GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory")
            ->GetComponent<UIMainFactory>();
    }
    // Thirty frames, about half a second, let the tab open before its rows are looked for.
    void OpenTab(const std::string& tab) {
        ASSERT_TRUE(game->Click(kTabs + tab + "/Button_Settings"));
        game->Frames(30);
    }
    // The buy button of row `index` in the open tab's list, scrolled into view.
    GameObject* Row(const std::string& tab, int index) {
        GameObject* list = GameObject::FindInScenes(kTabs + tab + "/Panel_Settings");
        if (!list) return nullptr;
        const int rows = static_cast<int>(
            (tab == "Boost" ? GameDataUtils::_BoostOptionData : GameDataUtils::_ShopOptionData)
                .size());
        // A position of 1 is the top of the list and 0 the bottom. With seven rows, row 0 gives 1,
        // row 3 gives 0.5 and row 6 gives 0. A list of one row is left alone, as the division
        // would be by zero.
        if (auto* scroll = list->GetComponent<platform::ScrollRect>(); scroll && rows > 1)
            scroll->set_verticalNormalizedPosition(1.0f - float(index) / float(rows - 1));
        game->Frames(3);
        GameObject* content = list->Find("Content");
        for (std::size_t i = 0; content && i < content->childCount(); ++i) {
            GameObject* cell = content->child(i);
            // The list recycles its cells, so a cell's place among the children says nothing about
            // its row. The row is matched by dataIndex, and a hidden cell is passed over because
            // it may still carry an old index.
            auto* c = cell->GetComponent<CommonWorkFlow::BaseCell<OptionData>>();
            if (c && c->dataIndex == index && cell->activeInHierarchy())
                return cell->Find("Button_Buy");
        }
        return nullptr;
    }
    // A missing button reads as an empty caption, so a failed look-up shows up as a wrong text
    // instead of a crash.
    static std::string Caption(GameObject* button) {
        auto* t = button ? button->Find("Text")->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "";
    }
    static bool Pressable(GameObject* button) {
        auto* b = button ? button->GetComponent<platform::Button>() : nullptr;
        return b && b->interactable();
    }
    // Reports the video as watched to the end, then gives the game two frames to take in the
    // reward.
    void Watch() {
        host->FinishVideo(true);
        game->Frames(2);
    }
    // Income for one second; the fast-cash amounts are this rate times the seconds on offer.
    BigInteger IncomeRate() const { return gc->caculateUnLuckType(); }
};

TEST_F(BoostShopLists, DiamondRowsTakeTheirExactPriceOrSendThePlayerToTheShop) {
    // Both prices are tried from one diamond short and from the exact sum, so a comparison that is
    // off by one fails on one side.
    struct Case {
        BoostRow row;
        float diamonds;
        bool bought;
        const char* click;
        const char* success;
    } cases[] = {
        {CashX4, 449, false, "x4Cash:Click", "x4Cash:Success"},
        {CashX4, 450, true, "x4Cash:Click", "x4Cash:Success"},
        {FastCash24H, 49, false, "FastCash:24h_Click", "FastCash:24h_Success"},
        {FastCash24H, 50, true, "FastCash:24h_Click", "FastCash:24h_Success"},
    };
    // Indexed by BoostRow. Zero stands at the rows that are paid by a video.
    const int prices[] = {0, 0, 50, 125, 200, 0, 450};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " with " + std::to_string(c.diamonds));
        // Slot 1 holds the permanent multiplier. It is emptied so that a purchase from the round
        // before cannot pass for this one.
        GameDataUtils::_AllBuffsList[1] = BaseBuff{};
        GameDataUtils::set_currentDiamond(c.diamonds);
        // A round that fell short ends with the shop open, so the next has to go back to the boost
        // list; after a purchase that list is still open.
        if (!Screen()->IsTabOpen(UIMainFactory::Boost)) OpenTab("Boost");
        events->ids.clear();
        sent.sent.clear();
        GameObject* buy = Row("Boost", c.row);
        // The button stays pressable without enough diamonds, since pressing it is what leads to
        // the shop.
        ASSERT_TRUE(Pressable(buy));
        ASSERT_TRUE(game->Click(buy));
        game->Frames(2);
        // The click is reported whether or not the purchase goes through; the success is not.
        EXPECT_EQ(events->Count(c.click), 1);
        EXPECT_EQ(events->Count(c.success), c.bought ? 1 : 0);
        EXPECT_EQ(sent.Count("OpenShopPlane"), c.bought ? 0 : 1);
        EXPECT_EQ(Screen()->IsTabOpen(UIMainFactory::Shop), !c.bought);
        EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(),
                        c.bought ? c.diamonds - float(prices[c.row]) : c.diamonds);
        const BaseBuff& permanent = GameDataUtils::_AllBuffsList[1];
        if (c.row == CashX4) {
            EXPECT_EQ(permanent.Multi, c.bought ? 4 : 0);
            EXPECT_EQ(permanent.StrID, c.bought ? "CashX4" : "");
        } else {
            // A day of income comes through the gather panel, in its fast-cash mode.
            EXPECT_EQ(PanelShown(), c.bought);
            if (c.bought) {
                ASSERT_NE(Panel()->offer(), nullptr);
                EXPECT_EQ(Panel()->offer()->mode, GatherMode::FastCash);
                // 86400 seconds make the day.
                EXPECT_EQ(Panel()->offer()->amount, IncomeRate() * BigInteger(86400));
                Panel()->OnGatherFastOnly();
                game->Frames(20);
            }
        }
    }
}

TEST_F(BoostShopLists, FastCashShowsItsCoolDownEveryFrameAndComesBackWhenItEnds) {
    GameDataUtils::FastCashCD = 3601;
    MapRoot* map = MapRoot::_instance;
    map->LoopFastCashCD();  // 3600 left
    // With a video ready, the cool-down is the one thing left that can hold the button back.
    MakeVideoReady();
    OpenTab("Boost");
    GameObject* button = Row("Boost", FastCash2H);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(Pressable(button));
    // The parts are not padded: 3600 seconds read "1:0:0", not "1:00:00".
    EXPECT_EQ(Caption(button), "1:0:0");
    // 130 frames span more than two seconds, so the text changes along the way. Comparing in each
    // frame catches a row that lags behind the map's text by even one.
    for (int frame = 0; frame < 130; ++frame) {
        game->Frames(1);
        ASSERT_EQ(Caption(button), map->timeText) << frame;
    }
    EXPECT_LE(GameDataUtils::FastCashCD, 3598);
    EXPECT_EQ(Caption(button), MapRoot::CountdownText(GameDataUtils::FastCashCD, false));
    EXPECT_FALSE(Pressable(button));
    // The last second: the countdown ends and the video is offered again.
    GameDataUtils::FastCashCD = 1;
    // One frame more than a second, so the countdown takes its last step wherever in its second it
    // stood.
    game->Frames(61);
    EXPECT_TRUE(Pressable(button));
    EXPECT_EQ(Caption(button), "Watch");
}

TEST_F(BoostShopLists, TwoHoursOfFastCashByVideoStartTheCoolDown) {
    MakeVideoReady();
    OpenTab("Boost");
    const BigInteger rate = IncomeRate();
    // With a rate of zero, the amount check below would hold without proving anything.
    ASSERT_GT(rate, BigInteger(0));
    GameObject* button = Row("Boost", FastCash2H);
    ASSERT_TRUE(game->Click(button));
    game->Frames(2);
    EXPECT_EQ(events->Count("FashCash2h:Click"), 1);
    EXPECT_EQ(host->lastAdPlace(), 9);
    // The click by itself opens nothing; the gather panel waits for the finished video.
    EXPECT_FALSE(PanelShown());
    Watch();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Panel()->offer()->amount, rate * BigInteger(7200));
    EXPECT_EQ(events->Count("FashCash2h:Ads:2"), 1);
    game->Frames(61);
    // 7200 seconds less the two already counted are 7198, or 1:59:58.
    EXPECT_EQ(MapRoot::_instance->timeText, "1:59:58");
    EXPECT_EQ(Caption(button), "1:59:58");
}

TEST_F(BoostShopLists, TenFreeGemsFromEitherListOncePerVideo) {
    // The same offer stands in both lists, at row 1 of the boost list and row 0 of the shop, and
    // must behave alike.
    struct Case {
        const char* tab;
        int row;
    } cases[] = {{"Boost", BoostFreeGem}, {"Shop", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Starting from 7 instead of 0 tells adding ten from setting the balance to ten.
        GameDataUtils::set_currentDiamond(7);
        MakeVideoReady();
        OpenTab(c.tab);
        events->ids.clear();
        sent.sent.clear();
        GameObject* button = Row(c.tab, c.row);
        ASSERT_TRUE(Pressable(button));
        EXPECT_EQ(Caption(button), "Watch");
        ASSERT_TRUE(game->Click(button));
        game->Frames(2);
        EXPECT_EQ(events->Count("Shop:FreeGem_Click"), 1);
        EXPECT_EQ(host->lastAdPlace(), 8);
        // The video is playing: nothing is ready, the button says so.
        EXPECT_FALSE(Pressable(button));
        EXPECT_EQ(Caption(button), "Loading...");
        EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), 7);
        Watch();
        EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), 17);
        EXPECT_EQ(events->Count("Shop:FreeGem_Ads:2"), 1);
        // At least one refresh is asked for, since the diamond text may be told to update more
        // than once.
        EXPECT_GE(sent.Count("UpGentext"), 1);
        const auto flight = std::find_if(sent.sent.begin(), sent.sent.end(), [](const auto& s) {
            return s.name == "ShowCoinAnimation";
        });
        // The iterator is read on the next line, so a missing message has to end the test here.
        ASSERT_NE(flight, sent.sent.end());
        EXPECT_EQ(flight->animType, 1);
        // The host reports the same reward again: it was paid already.
        host->SendToGame(R"({"msgType":1,"adType":2,"reward":1})");
        game->Frames(2);
        EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), 17);
        // Closing the tab lets the next round start from a closed list.
        ASSERT_TRUE(game->Click(kTabs + c.tab + "/Button_TurnBack"));
        game->Frames(30);
    }
}

TEST_F(BoostShopLists, VideoButtonsFollowTheHostFromOneFrameToTheNext) {
    OpenTab("Boost");
    GameObject* boost = Row("Boost", CashX2);
    ASSERT_NE(boost, nullptr);
    // No video has been made ready yet in this test, so the row starts out waiting.
    EXPECT_FALSE(Pressable(boost));
    EXPECT_EQ(Caption(boost), "Loading...");
    host->SetVideoReady(true);
    game->Frames(2);
    EXPECT_TRUE(Pressable(boost));
    EXPECT_EQ(Caption(boost), "Watch");
    host->SetVideoReady(false);
    game->Frames(2);
    EXPECT_FALSE(Pressable(boost));
    EXPECT_EQ(Caption(boost), "Loading...");
}

TEST_F(BoostShopLists, TheIncomeBoostByVideoShowsItsTimeOnItsRow) {
    MakeVideoReady();
    OpenTab("Boost");
    GameObject* button = Row("Boost", CashX2);
    ASSERT_TRUE(game->Click(button));
    game->Frames(2);
    EXPECT_EQ(host->lastAdPlace(), 10);
    Watch();
    // Slot 2 is the timed boost that videos fill, apart from the permanent one in slot 1.
    const BaseBuff& boost = GameDataUtils::_AllBuffsList[2];
    EXPECT_EQ(boost.mlevel, 1);
    EXPECT_EQ(boost.Multi, 2);
    EXPECT_EQ(events->Count("x2Cash:Ads:2"), 1);
    auto* second = button->parent()->Find("LebelScend")->GetComponent<platform::Text>();
    // The row copies the map's text when a frame runs, so one more is needed before comparing.
    game->Frames(1);
    EXPECT_EQ(second->text(), MapRoot::_instance->timeTextBuffADS);
    // Half an hour is 1800 seconds; after one second 1799 are left, which reads 0:29:59.
    EXPECT_EQ(second->text(), "0:29:59");
}

}  // namespace
