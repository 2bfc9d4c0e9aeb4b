// The main screen for an Arabic reader: mirrored from the first frame, and mirrored or set
// straight again when the language changes in play, with nothing of its own to do.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "data/DBManager.h"
#include "framework/CEventMonitor.h"
#include "harness/GameHarness.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"
#include "ui/LayoutDirection.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using platform::GameObject;

namespace {

const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";

// The middle of an object's rectangle, in world units.
float MiddleX(const std::string& path) {
    GameObject* go = GameObject::FindInScenes(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return 0;
    auto c = static_cast<platform::RectTransform*>(go->transform())->GetWorldCorners();
    return (c[0].x + c[2].x) / 2;
}

void SwitchLanguage(const std::string& systemLanguage) {
    DBManager* db = SDKSupervisorDemo::_ins->GetComponent<DBManager>();
    ASSERT_NE(db, nullptr);
    db->ChooseLanguageFirst(systemLanguage);
    db->LoadlanguageInfor();
    CommonWorkFlow::CommonFlowEventMonitor::_ins->DispatchDBEvent("UIMainLanguageSetting", nullptr);
}

class RightToLeft : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHarness::SaveReturningPlayer({0}, "1000000");
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
    }
    std::unique_ptr<GameHarness> game;
};

TEST_F(RightToLeft, TheTabBarRowsAndTextsMirrorWhenArabicIsChosenInPlayAndComeBack) {
    ASSERT_TRUE(game->BootToFactory());
    game->Frames(5);
    const float settings = MiddleX(kTabs + "Settings/Button_Settings");
    const float vehicle = MiddleX(kTabs + "Vehicle/Button_Settings");
    const float cash = MiddleX(kScreen + "UITop/TopPanle/Text_CurrentMoney");
    ASSERT_LT(settings, vehicle) << "left to right, the bar starts with the settings tab";
    // The canvas lies in the world, in front of the camera: mirrored about its middle.
    const auto canvas =
        static_cast<platform::RectTransform*>(GameObject::FindInScenes("UI_Canvas/UI")->transform())
            ->GetWorldCorners();
    const float edges = canvas[0].x + canvas[2].x;

    SwitchLanguage("Arabic");
    game->Frames(2);
    EXPECT_TRUE(platform::LayoutDirection::RightToLeft());
    EXPECT_NEAR(MiddleX(kTabs + "Settings/Button_Settings"), edges - settings, 0.5f);
    EXPECT_NEAR(MiddleX(kTabs + "Vehicle/Button_Settings"), edges - vehicle, 0.5f);
    EXPECT_NEAR(MiddleX(kScreen + "UITop/TopPanle/Text_CurrentMoney"), edges - cash, 0.5f);
    // A list row: the picture on the right, the name to its left, the button at the left.
    const std::string row = kTabs + "Vehicle/Panel_Settings/Content/ItemCell/";
    EXPECT_GT(MiddleX(row + "ICON"), MiddleX(row + "Lebel"));
    EXPECT_GT(MiddleX(row + "Lebel"), MiddleX(row + "Button_Buy"));
    auto* title = GameObject::FindInScenes(kTabs + "Vehicle/Button_Settings/Text_Title")
                      ->GetComponent<platform::Text>();
    EXPECT_EQ(title->text(), "المركبات");

    SwitchLanguage("English");
    game->Frames(2);
    EXPECT_FALSE(platform::LayoutDirection::RightToLeft());
    EXPECT_NEAR(MiddleX(kTabs + "Settings/Button_Settings"), settings, 0.5f);
    EXPECT_LT(MiddleX(row + "ICON"), MiddleX(row + "Lebel"));
}

TEST_F(RightToLeft, AnArabicPlayerStartsMirrored) {
    platform::Prefs::SetString("mLanguage", "AR");
    ASSERT_TRUE(game->BootToFactory());
    game->Frames(5);
    EXPECT_TRUE(platform::LayoutDirection::RightToLeft());
    EXPECT_GT(MiddleX(kTabs + "Settings/Button_Settings"),
              MiddleX(kTabs + "Vehicle/Button_Settings"));
}

}  // namespace
