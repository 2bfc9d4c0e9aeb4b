// The settings list's two choices in the running game: the number notation row moves the
// notation on, every amount on the screen follows at once and the next start keeps it; the
// keys row switches the shortcuts off and on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Input.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "data/NumberNotation.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "screens/Hotkeys.h"
#include "screens/SettingsCustonScrollCtrl.h"
#include "screens/UIMainFactory.h"
#include "store/Prefs.h"
#include "ui/Button.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using platform::BigInteger;

namespace {

const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";

// A missing text returns its path in words, so a failed comparison says which object was not
// found.
std::string TextAt(const std::string& path) {
    platform::GameObject* go = platform::GameObject::FindInScenes(path);
    auto* t = go ? go->GetComponent<platform::Text>() : nullptr;
    return t ? t->text() : "(no text at " + path + ")";
}

class SettingsChoices : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cash that every notation writes its own way.
        GameHarness::SaveReturningPlayer({0}, "123456789012");
        Boot();
    }
    // Apart from SetUp so that a test can start the game a second time. The stored choices stay,
    // because the harness is told to keep them.
    void Boot() {
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(5);
    }
    // Goes by the id each row shows now and passes over hidden rows, so a row that is not in the
    // list at present gives null.
    UISettingsOptionItem* Row(const std::string& id) {
        platform::GameObject* content =
            platform::GameObject::FindInScenes(kTabs + "Settings/Panel_Settings/Content");
        // The check on `content` ends the loop at once if the list is not there.
        for (std::size_t i = 0; content && i < content->childCount(); ++i)
            if (auto* row = content->child(i)->GetComponent<UISettingsOptionItem>();
                row && content->child(i)->activeInHierarchy() && row->_CurrentItem._mStrID == id)
                return row;
        return nullptr;
    }
    // The tab open, its list scrolled to `normalized` (1 the top, 0 the bottom).
    void OpenSettingsTab(float normalized = 1) {
        ASSERT_TRUE(game->Click(kTabs + "Settings/Button_Settings"));
        // The tab needs time to open before its list can be scrolled, and the rows need the frames
        // after the scroll to settle.
        game->Frames(30);
        auto* screen = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory")
                           ->GetComponent<UIMainFactory>();
        auto* list = screen->tabLists[UIMainFactory::Settings];
        list->GetComponent<platform::ScrollRect>()->set_verticalNormalizedPosition(normalized);
        game->Frames(20);
    }
    std::unique_ptr<GameHarness> game;
};

}  // namespace

TEST_F(SettingsChoices, TheNotationRowChangesEveryAmountAtOnceAndIsKept) {
    OpenSettingsTab();
    UISettingsOptionItem* row = Row("Notation");
    ASSERT_NE(row, nullptr);
    // In the order the clicks bring them, starting from Letters, so the third click comes round to
    // the start. Digits are cut and not rounded: 123.456 million shows as 123.4, where rounding
    // would give 123.5.
    const struct {
        NumberNotation notation;
        const char* cash;  // 123,456,789.012 cash units
    } steps[] = {
        {NumberNotation::Scientific, "$1.23e8"},
        {NumberNotation::Engineering, "$123.4e6"},
        {NumberNotation::Letters, "$123.4M"},
    };
    EXPECT_EQ(row->_LebelBtnText->text(), GameDataUtils::GetUnitLanguageStr("Letters"));
    for (const auto& s : steps) {
        SCOPED_TRACE(Notation::Name(s.notation));
        // The same row is clicked each time, so its label has to change in place.
        ASSERT_TRUE(game->Click(row->_btn->gameObject()));
        game->Frames(2);
        EXPECT_EQ(Notation::Current(), s.notation);
        // The choice is stored by name and at once, not when the game closes.
        EXPECT_EQ(platform::Prefs::GetString(Notation::kStoreKey), Notation::Name(s.notation));
        EXPECT_EQ(row->_LebelBtnText->text(),
                  GameDataUtils::GetUnitLanguageStr(Notation::Name(s.notation)));
        // The cash on the top bar and the vehicle row's price, without waiting for a tick.
        EXPECT_EQ(TextAt(kScreen + "UITop/TopPanle/Text_CurrentMoney"), s.cash);
        // The shared formatter must agree with the label, so that other amounts follow the same
        // notation.
        EXPECT_EQ(MoneyText(GameDataUtils::_currentMoney), s.cash);
        EXPECT_EQ(TextAt(kTabs + "Vehicle/Panel_Settings/Content/ItemCell/Button_Buy/Text"),
                  MoneyText(GameDataUtils::_ballOptionData[0]._mlebelBtntext));
    }
    // Scientific, and the next start writes amounts that way from the first frame.
    ASSERT_TRUE(game->Click(row->_btn->gameObject()));
    game->Frames(2);
    // Ended before Boot, which would otherwise build the new game while the old one still lives.
    game.reset();
    Boot();
    EXPECT_EQ(Notation::Current(), NumberNotation::Scientific);
    EXPECT_EQ(TextAt(kScreen + "UITop/TopPanle/Text_CurrentMoney"), "$1.23e8");
}

TEST_F(SettingsChoices, TheKeysRowSwitchesTheShortcuts) {
    // Scrolled to the bottom, where this row is in view.
    OpenSettingsTab(0);
    UISettingsOptionItem* row = Row("Hotkeys");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_LebelBtnText->text(), GameDataUtils::GetUnitLanguageStr("Hotkeys_On"));
    ASSERT_TRUE(game->Click(row->_btn->gameObject()));
    game->Frames(2);
    EXPECT_FALSE(Hotkeys::Enabled());
    EXPECT_EQ(platform::Prefs::GetString(Hotkeys::kStoreKey), "Off");
    EXPECT_EQ(row->_LebelBtnText->text(), GameDataUtils::GetUnitLanguageStr("Hotkeys_Off"));
    // The count before the key press. Comparing with it, and not with zero, leaves out earlier
    // boosts.
    const int taps = MapRoot::_instance->Boost_Num;
    platform::Input::KeyDown(platform::KeyCode::B);
    game->Frames(2);
    // With the shortcuts off, the key must not reach the boost.
    EXPECT_EQ(MapRoot::_instance->Boost_Num, taps);

    ASSERT_TRUE(game->Click(row->_btn->gameObject()));
    game->Frames(2);
    EXPECT_TRUE(Hotkeys::Enabled());
    EXPECT_EQ(row->_LebelBtnText->text(), GameDataUtils::GetUnitLanguageStr("Hotkeys_On"));
    platform::Input::KeyDown(platform::KeyCode::B);
    game->Frames(2);
    // Exactly one more: the press made while the shortcuts were off is not made up for later.
    EXPECT_EQ(MapRoot::_instance->Boost_Num, taps + 1);
}
