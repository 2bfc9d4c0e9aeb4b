// One amount reads the same on every screen: cash, the collect button, the gather panel and
// the list rows write it alike, and every number of a row says what it is.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "framework/CEventMonitor.h"
#include "harness/GameHarness.h"
#include "screens/UIGather.h"
#include "screens/UIMainFactory.h"
#include "ui/Text.h"

using platform::BigInteger;
using platform::GameObject;

namespace {

// Writes one amount into the cash, the waiting income and the first vehicle row, then reads the
// texts back from the scene and compares them with a single expected string. The fields are static
// data that the screens copy into their texts, so each round sends the refresh events and lets
// frames pass before it reads. The gather panel comes last in a round, because collecting changes
// the cash.
const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";

// A missing object is recorded as a failure and gives an empty string, so the test goes on. An
// object without a Text also gives an empty string, which then fails the caller's comparison.
std::string TextAt(const std::string& path) {
    GameObject* go = GameObject::FindInScenes(path);
    EXPECT_NE(go, nullptr) << path;
    auto* t = go ? go->GetComponent<platform::Text>() : nullptr;
    return t ? t->text() : "";
}

class MoneyNotation : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHarness::SaveReturningPlayer({0}, "1000000");
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(5);
    }
    std::unique_ptr<GameHarness> game;
};

TEST_F(MoneyNotation, TheSameAmountReadsTheSameOnEveryScreen) {
    // Below a thousand one decimal is kept even when it is zero, as in $200.0. With a suffix a
    // zero decimal goes: 3040000 thousandths are 3.04K and read $3K.
    const struct {
        const char* thousandths;
        const char* shown;
    } amounts[] = {
        {"9900", "$9.9"}, {"200000", "$200.0"}, {"12345678", "$12.3K"}, {"3040000", "$3K"}};
    for (const auto& a : amounts) {
        SCOPED_TRACE(a.thousandths);
        const BigInteger amount = *BigInteger::Parse(a.thousandths);
        EXPECT_EQ(MoneyText(amount), a.shown);
        GameDataUtils::_currentMoney = amount;
        GameDataUtils::_collectMoney = amount;
        OptionData& row = GameDataUtils::_ballOptionData[0];
        // The row's value and its price get the same amount, so both of its texts can be held
        // against one string.
        row._mlebelPrice = amount;
        row._mlebelBtntext = amount;
        // Writing the fields announces nothing, so the events are sent by hand.
        CommonWorkFlow::CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdataBallScrollItem",
                                                                      nullptr);
        CommonWorkFlow::CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTextMoney", nullptr);
        // Just over half a second, the time the collect button may take to follow the waiting sum.
        game->Frames(31);
        EXPECT_EQ(TextAt(kScreen + "UITop/TopPanle/Text_CurrentMoney"), a.shown);
        EXPECT_EQ(TextAt(kScreen + "UITop/TopPanle/Button_Collect/Text_Money"), a.shown);
        const std::string row0 = kTabs + "Vehicle/Panel_Settings/Content/ItemCell/";
        EXPECT_EQ(TextAt(row0 + "Button_Buy/Text"), a.shown);
        EXPECT_EQ(TextAt(row0 + "LebelScend"), std::string(a.shown) + " per vehicle");

        ASSERT_TRUE(game->Click(kScreen + "UITop/TopPanle/Button_Collect"));
        game->Frames(90);
        EXPECT_EQ(TextAt("UI_Canvas/UI/UIGather/Panel_Gather/Money"), a.shown);
        // Collects and leaves the panel, so the next amount starts from the main screen again.
        ASSERT_TRUE(game->Click("UI_Canvas/UI/UIGather/Panel_Gather/Button_Gather"));
        game->Frames(30);
    }
}

TEST_F(MoneyNotation, APartsRowSaysItsLevelBesideItsValueAndPricesItsNextLevel) {
    const std::string row = kTabs + "Upgrades/Panel_Settings/Content/PartItemCel/";
    const OptionData& first = GameDataUtils::_PartsOptionData[0];
    // rfind from position 0 tests for a prefix. The stored level counts from zero, so a stored 0
    // must read "Level 1 · ", followed by the value.
    EXPECT_EQ(TextAt(row + "LebelScend")
                  .rfind("Level " + std::to_string(first._mPromotionLevel + 1) + " · ", 0),
              0u)
        << TextAt(row + "LebelScend");
    EXPECT_EQ(TextAt(row + "Button_Buy/Text"), MoneyText(first._mlebelBtntext));
}

}  // namespace
