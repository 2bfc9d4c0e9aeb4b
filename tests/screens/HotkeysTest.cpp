// The keyboard's shortcuts in the running game: each key presses its control; none acts while
// a text field has the keyboard, during the tutorial, with a panel over the main screen or
// when the player has turned them off; Escape still closes the panel on top.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Input.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "framework/WindowSwitch.h"
#include "harness/GameHarness.h"
#include "screens/Hotkeys.h"
#include "screens/UIHotkeyList.h"
#include "screens/UIMainFactory.h"
#include "store/Prefs.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using platform::BigInteger;
using platform::KeyCode;

namespace {

std::string TopPanel() {
    WindowSwitch* w = WindowSwitch::instance;
    return w && w->curPanel ? w->curPanel->name : "";
}

class HotkeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHarness::SaveReturningPlayer({0, 1}, "100000000");
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game->BootToFactory());
        game->Frames(5);
        screen = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory")
                     ->GetComponent<UIMainFactory>();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(TopPanel(), "UIMainFactory");
        GameDataUtils::_collectMoney = BigInteger(5000000);
        // The collect button wakes up on its own beat.
        game->Frames(60);
    }
    void Key(KeyCode key) {
        platform::Input::KeyDown(key);
        game->Frames(2);
    }
    bool AnyTabOpen() const {
        for (int i = 0; i < UIMainFactory::TabCount; ++i)
            if (screen->IsTabOpen(static_cast<UIMainFactory::Tab>(i))) return true;
        return false;
    }
    // What the game looks like to the keys: one line that changes when one of them acts.
    std::string Looks() const {
        std::string s = TopPanel() + "|" + GameDataUtils::_currentMoney.ToString() + "|" +
                        std::to_string(MapRoot::_instance->Boost_Num) + "|" +
                        (MSoundManager::isAllVolumeOn() ? "sound" : "mute");
        for (int i = 0; i < UIMainFactory::TabCount; ++i)
            s += screen->IsTabOpen(static_cast<UIMainFactory::Tab>(i)) ? "1" : "0";
        return s;
    }
    std::unique_ptr<GameHarness> game;
    UIMainFactory* screen = nullptr;
};

}  // namespace

TEST_F(HotkeysTest, EachKeyPressesItsControl) {
    // 1 to 5: the tabs as they stand on the screen.
    const KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                              KeyCode::Alpha5};
    for (int i = 0; i < UIMainFactory::TabCount; ++i) {
        SCOPED_TRACE(i + 1);
        Key(digits[i]);
        for (int j = 0; j < UIMainFactory::TabCount; ++j)
            EXPECT_EQ(screen->IsTabOpen(static_cast<UIMainFactory::Tab>(j)), i == j) << j;
    }
    Key(KeyCode::Escape);
    EXPECT_FALSE(AnyTabOpen());

    // B: one tap of the speed-up each.
    const int taps = MapRoot::_instance->Boost_Num;
    Key(KeyCode::B);
    Key(KeyCode::B);
    EXPECT_EQ(MapRoot::_instance->Boost_Num, taps + 2);

    // M: the sound off, then on again.
    const bool sound = MSoundManager::isAllVolumeOn();
    Key(KeyCode::M);
    EXPECT_NE(MSoundManager::isAllVolumeOn(), sound);
    Key(KeyCode::M);
    EXPECT_EQ(MSoundManager::isAllVolumeOn(), sound);

    // Space opens the gather panel, and Space there gathers what it shows.
    const BigInteger cash = GameDataUtils::_currentMoney;
    const BigInteger waiting = GameDataUtils::_collectMoney;
    Key(KeyCode::Space);
    EXPECT_EQ(TopPanel(), "UIGather");
    Key(KeyCode::Space);
    game->Frames(60);
    EXPECT_EQ(GameDataUtils::_currentMoney, cash + waiting);
    EXPECT_EQ(TopPanel(), "UIMainFactory");

    // F1 and ? open the key list and close it again; so does Escape.
    for (KeyCode help : {KeyCode::F1, KeyCode::Question}) {
        Key(help);
        EXPECT_EQ(TopPanel(), UIHotkeyList::kName);
        Key(help);
        EXPECT_EQ(TopPanel(), "UIMainFactory");
    }
    Key(KeyCode::F1);
    auto* title = platform::GameObject::FindInScenes("UI_Canvas/UI/UIHotkeyList/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<platform::Text>()->text(),
              GameDataUtils::GetUnitLanguageStr("HotkeyList"));
    Key(KeyCode::Escape);
    EXPECT_EQ(TopPanel(), "UIMainFactory");
}

TEST_F(HotkeysTest, NoKeyActsWhenItMustNot) {
    const struct {
        const char* when;
        std::function<void(HotkeysTest&)> make;
        std::function<void(HotkeysTest&)> undo;
    } cases[] = {
        {"a text field has the keyboard",
         [](HotkeysTest&) {
             auto* canvas = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory");
             auto* go = platform::GameObject::Create("Field", canvas, true);
             go->AddComponent<platform::InputField>()->ActivateInputField();
         },
         [](HotkeysTest&) {
             platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory/Field")
                 ->GetComponent<platform::InputField>()
                 ->DeactivateInputField();
         }},
        {"the tutorial runs", [](HotkeysTest&) { GameDataUtils::IsinGuidance = true; },
         [](HotkeysTest&) { GameDataUtils::IsinGuidance = false; }},
        {"the player turned them off", [](HotkeysTest&) { Hotkeys::SetEnabled(false); },
         [](HotkeysTest&) { Hotkeys::SetEnabled(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        c.make(*this);
        game->Frames(1);
        const std::string before = Looks();
        for (KeyCode key : {KeyCode::Alpha4, KeyCode::B, KeyCode::M, KeyCode::Space, KeyCode::F1,
                            KeyCode::Question}) {
            Key(key);
            EXPECT_EQ(Looks(), before) << "key " << static_cast<int>(key);
        }
        c.undo(*this);
        game->Frames(1);
        // And the keys act again.
        Key(KeyCode::B);
        EXPECT_NE(Looks(), before);
    }
}

TEST_F(HotkeysTest, KeysForTheMainScreenWaitWhileAPanelLiesOverIt) {
    GameController::_instance->OpenUIAchievements();
    game->Frames(5);
    ASSERT_EQ(TopPanel(), "UIAchievements");
    const std::string before = Looks();
    for (KeyCode key : {KeyCode::Alpha5, KeyCode::B, KeyCode::M, KeyCode::Space}) {
        Key(key);
        EXPECT_EQ(Looks(), before) << "key " << static_cast<int>(key);
    }
    // Escape acts whatever the keys' switch says.
    Hotkeys::SetEnabled(false);
    Key(KeyCode::Escape);
    game->Frames(30);
    EXPECT_EQ(TopPanel(), "UIMainFactory");
}
