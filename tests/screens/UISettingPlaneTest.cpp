// The settings panel in the running game: each of the nine languages chosen through the
// pointer (stored, announced once, and followed by the panel and the main screen), the sound
// switch, and the privacy policy's address where no browser opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Input.h"
#include "data/GameDataUtils.h"
#include "framework/MSoundManager.h"
#include "render/Sprite.h"
#include "screens/GatherTestSupport.h"
#include "screens/SettingsCustonScrollCtrl.h"
#include "screens/SlowTrackTestSupport.h"
#include "screens/UIMainFactory.h"
#include "screens/UI_SettingPlane.h"
#include "screens/WebAddressNotice.h"
#include "store/Prefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using slow_track_testing::SlowTrackGameTest;

namespace {

constexpr const char* kSettings = "UI_Canvas/UI/UI_SettingPlane/";

bool Shown(const platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

class Settings : public SlowTrackGameTest {
  protected:
    void SetUp() override {
        SlowTrackGameTest::SetUp();
        if (HasFatalFailure()) return;
        sent.Listen("UIMainLanguageSetting");
        gc->OpenUISetting();
        game->Frames(20);
        panel = platform::GameObject::FindInScenes("UI_Canvas/UI/UI_SettingPlane")
                    ->GetComponent<UI_SettingPlane>();
        screen = platform::GameObject::FindInScenes("UI_Canvas/UI/UIMainFactory")
                     ->GetComponent<UIMainFactory>();
    }
    void Choose(const std::string& code) {
        Press(std::string(kSettings) + "Panel_Setting/Button_Language");
        ASSERT_TRUE(panel->lanuagePlane->activeInHierarchy());
        Press(std::string(kSettings) + "Panel_Language/SelectArea/" + code);
    }
    UI_SettingPlane* panel = nullptr;
    UIMainFactory* screen = nullptr;
};

TEST_F(Settings, ChoosingGermanStoresItSaysSoOnceAndEveryTextFollows) {
    ASSERT_EQ(panel->LanuageToggles.size(), 9u);
    const std::string before = panel->_lebel->text();
    Choose("DE");
    EXPECT_EQ(platform::Prefs::GetString("mLanguage"), "DE");
    EXPECT_EQ(GameDataUtils::CurrentLanguage, "DE");
    EXPECT_EQ(sent.Count("UIMainLanguageSetting"), 1);
    // The panel is back on its first page, in German.
    EXPECT_TRUE(panel->normalPlane->activeInHierarchy());
    EXPECT_FALSE(panel->lanuagePlane->activeInHierarchy());
    EXPECT_EQ(panel->_lebel->text(), "Einstellungen");
    EXPECT_EQ(panel->_soundTex->text(), "TON");
    EXPECT_NE(panel->_lebel->text(), before);
    // The main screen beneath follows at once.
    EXPECT_EQ(screen->_topGathertex->text(), "Einsammeln");
    EXPECT_TRUE(panel->LanuageToggles[4]->isOn());
    EXPECT_EQ(std::count_if(panel->LanuageToggles.begin(), panel->LanuageToggles.end(),
                            [](platform::Toggle* t) { return t->isOn(); }),
              1);
}

TEST_F(Settings, EachOfTheNineLanguagesAndBack) {
    const char* codes[] = {"EN", "CN", "FR", "JP", "DE", "KR", "NED", "AR", "RU"};
    std::set<std::string> captions;
    for (int i = 0; i < 9; ++i) {
        Choose(codes[i]);
        EXPECT_EQ(GameDataUtils::CurrentLanguage, codes[i]);
        EXPECT_EQ(platform::Prefs::GetString("mLanguage"), codes[i]);
        EXPECT_EQ(screen->_topGathertex->text(), GameDataUtils::GetUnitLanguageStr("Gather"));
        EXPECT_EQ(panel->_lebel->text(), GameDataUtils::GetUnitLanguageStr("Setting"));
        captions.insert(screen->_topGathertex->text());
    }
    EXPECT_EQ(captions.size(), 9u) << "each language has its own word for the collect button";
    Choose("EN");
    EXPECT_EQ(GameDataUtils::CurrentLanguage, "EN");
    // The language already chosen, chosen again, changes nothing: it only leads back to the
    // first page. The event went out once per change: eight in the round, one back to English.
    Choose("EN");
    EXPECT_TRUE(panel->normalPlane->activeInHierarchy());
    EXPECT_EQ(sent.Count("UIMainLanguageSetting"), 9);
}

TEST_F(Settings, TheSoundButtonTwiceEndsWithTheSoundOn) {
    MSoundManager::OpenAllSound();
    gc->OpenUISetting();
    game->Frames(2);
    ASSERT_TRUE(Shown(panel->musicOn));
    Press(std::string(kSettings) + "Panel_Setting/Button_Sound");
    EXPECT_FALSE(MSoundManager::isAllVolumeOn());
    EXPECT_FALSE(Shown(panel->musicOn));
    EXPECT_TRUE(Shown(panel->musicOff));
    EXPECT_EQ(platform::Prefs::GetFloat("GlobalVolume"), 0);
    EXPECT_FALSE(screen->musicOn->gameObject()->activeSelf()) << "the main screen's switch too";
    Press(std::string(kSettings) + "Panel_Setting/Button_Sound");
    EXPECT_TRUE(MSoundManager::isAllVolumeOn());
    EXPECT_TRUE(Shown(panel->musicOn));
    EXPECT_FALSE(Shown(panel->musicOff));
    EXPECT_TRUE(screen->musicOn->gameObject()->activeSelf());
}

TEST_F(Settings, ThePrivacyPolicysAddressIsShownWhereNoBrowserOpens) {
    Press(std::string(kSettings) + "Panel_Setting/Button_Privacy");
    game->Frames(2);
    WebAddressNotice* notice = WebAddressNotice::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->gameObject()->activeInHierarchy());
    EXPECT_TRUE(notice->failed());
    EXPECT_EQ(notice->address(), *WebAddressNotice::AddressOf("PrivacyPolicy"));
    EXPECT_EQ(notice->address().rfind("https://", 0), 0u);
    EXPECT_EQ(host->CallsNamed("sc").size(), 1u) << "the host's privacy screen was asked for";
    // The notice is no panel: the settings are still the panel on top, and close as before.
    EXPECT_TRUE(panel->IsCurrentPanel());
    Press("UI_Canvas/UI/UIWebAddress/Panel/Button_Close");
    EXPECT_FALSE(notice->gameObject()->activeInHierarchy());
    Press(std::string(kSettings) + "Button_Close");
    EXPECT_FALSE(Shown(panel));
}

TEST_F(Settings, PagesWithoutAnAddressOpenNothing) {
    EXPECT_FALSE(WebAddressNotice::AddressOf("NoSuchPage"));
    EXPECT_FALSE(WebAddressNotice::OpenPage("NoSuchPage"));
    for (const char* page : {"PrivacyPolicy", "TermsOfService", "StorePage", "SocialPage"})
        EXPECT_TRUE(WebAddressNotice::AddressOf(page)) << page;
}

}  // namespace

namespace {

// The settings tab's list: its rows with their icons and texts in the player's language;
// the privacy row opens the privacy policy, the restore row says there is nothing to restore.
TEST_F(Settings, TheSettingsListShowsItsRowsAndTheirIcons) {
    Press("UI_Canvas/UI/UI_SettingPlane/Button_Close");
    const std::string tab = "UI_Canvas/UI/UIMainFactory/UIRL/CommodityPanelGroup/Settings/";
    Press(tab + "Button_Settings");
    game->Frames(30);
    platform::GameObject* content =
        platform::GameObject::FindInScenes(tab + "Panel_Settings/Content");
    ASSERT_NE(content, nullptr);
    // The cells showing rows now, by row.
    auto shownRows = [&] {
        std::map<int, UISettingsOptionItem*> rows;
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (auto* row = content->child(i)->GetComponent<UISettingsOptionItem>();
                row && content->child(i)->activeInHierarchy())
                rows[row->dataIndex] = row;
        return rows;
    };
    const char* ids[] = {"Recovery", "Privacy", "Notation", "Hotkeys", "Statistics", "SaveCode"};
    const char* icons[] = {"ICON_Recovery", "ICON_Private",   "ICON_Coin",
                           "ICON_Setting",  "ICON_Dashboard", "ICON_Note"};
    ASSERT_EQ(GameDataUtils::_SettingsOptionData.size(), std::size(ids));
    auto rows = shownRows();
    ASSERT_GE(rows.size(), 3u);
    for (const auto& [i, row] : rows) {
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(std::size(ids)));
        EXPECT_EQ(row->_CurrentItem._mStrID, ids[i]);
        ASSERT_NE(row->_icon->sprite, nullptr);
        EXPECT_EQ(row->_icon->sprite->name(), icons[i]);
        EXPECT_EQ(row->_lebel->text(), GameDataUtils::GetUnitLanguageStr(ids[i]));
        EXPECT_NE(row->_lebel->text(), ids[i]) << "looked up, not shown as the table has it";
        EXPECT_TRUE(row->_btn->IsInteractable());
    }
    ASSERT_TRUE(rows.count(0) && rows.count(1));
    UISettingsOptionItem* privacy = rows[1];
    const double cash = GameDataUtils::_currentMoney.ToDouble();
    // The restore row opens the backups list; Escape puts it away again.
    ASSERT_TRUE(game->Click(rows[0]->_btn->gameObject()));
    game->Frames(2);
    platform::GameObject* backups = platform::GameObject::FindInScenes("UI_Canvas/UI/UIBackups");
    ASSERT_NE(backups, nullptr);
    EXPECT_TRUE(backups->activeInHierarchy());
    platform::Input::KeyDown(platform::KeyCode::Escape);
    game->Frames(2);
    EXPECT_FALSE(backups->activeInHierarchy());
    ASSERT_TRUE(game->Click(privacy->_btn->gameObject()));
    ASSERT_NE(WebAddressNotice::Current(), nullptr);
    EXPECT_EQ(WebAddressNotice::Current()->address(),
              *WebAddressNotice::AddressOf("PrivacyPolicy"));
    platform::Input::KeyDown(platform::KeyCode::Escape);
    game->Frames(2);

    // Scrolled to its end, the list shows the last rows, and each opens its panel.
    auto* scroll = platform::GameObject::FindInScenes(tab + "Panel_Settings")
                       ->GetComponent<platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->set_verticalNormalizedPosition(0);
    game->Frames(5);
    rows = shownRows();
    const std::pair<int, const char*> panels[] = {{4, "UI_Canvas/UI/UIStatistics"},
                                                  {5, "UI_Canvas/UI/UISaveCode"}};
    for (const auto& [i, path] : panels) {
        ASSERT_TRUE(rows.count(i)) << ids[i] << " is not shown at the list's end";
        EXPECT_EQ(rows[i]->_icon->sprite->name(), icons[i]);
        // The row's own handler: the screenshot script presses these through the pointer.
        rows[i]->OnBtnClick();
        game->Frames(2);
        platform::GameObject* opened = platform::GameObject::FindInScenes(path);
        ASSERT_NE(opened, nullptr) << ids[i];
        EXPECT_TRUE(opened->activeInHierarchy()) << ids[i];
        platform::Input::KeyDown(platform::KeyCode::Escape);
        game->Frames(2);
        EXPECT_FALSE(opened->activeInHierarchy()) << ids[i] << " stays open after Escape";
    }
    EXPECT_EQ(GameDataUtils::_currentMoney.ToDouble(), cash) << "a row of this list buys nothing";
}

}  // namespace
