// The agreement in the running game: a new player meets it before the tutorial, which waits
// for it; declining leads to a second page whose quit ends the game with the progress saved;
// Escape declines, and on the second page goes back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "factory/PlayerPrompts.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "platform/store/StoreTestSupport.h"
#include "screens/EUAgreement.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

using platform::BigInteger;
using platform::Prefs;

namespace {

const std::string kAgreement = "UI_Canvas/UI/EUAgreement";

// A non-null lookup counts as shown, so the page checks below count on FindInScenes not finding
// the page that is currently put away.
bool Shown(const std::string& path) {
    return platform::GameObject::FindInScenes(path) != nullptr;
}

// Looks the panel up afresh on each call and gives null when the agreement is not in the scenes,
// so call it only where the panel is known to be up.
EUAgreement* Panel() {
    platform::GameObject* go = platform::GameObject::FindInScenes(kAgreement);
    return go ? go->GetComponent<EUAgreement>() : nullptr;
}

TEST(Agreement, ANewPlayerMeetsItBeforeTheTutorialWhichWaitsForIt) {
    GameHarness game;
    // Has to come before the boot, since the agreement is met on the way into the factory.
    PlayerPrompts::WaiveAgreementForThisRun(false);
    ASSERT_TRUE(game.BootToFactory());
    // Long enough for a tutorial that did not wait to show its mask, which gives the missing mask
    // below its meaning.
    game.Frames(120);
    ASSERT_TRUE(Shown(kAgreement));
    EXPECT_TRUE(GameDataUtils::IsinGuidance);
    EXPECT_FALSE(Shown("UI_Canvas/UI/UIGuidanceMask")) << "the tutorial waits";
    ASSERT_TRUE(game.Click(kAgreement + "/Background_0/ContinueButton"));
    game.Frames(10);
    EXPECT_FALSE(Shown(kAgreement));
    EXPECT_EQ(Prefs::GetString(PlayerPrompts::kAgreementKey), "1");
    EXPECT_FALSE(PlayerPrompts::AgreementDue());
    EXPECT_TRUE(Shown("UI_Canvas/UI/UIGuidanceMask")) << "the tutorial begins";
}

TEST(Agreement, EscapeDeclinesAndOnTheSecondPageGoesBack) {
    GameHarness game;
    PlayerPrompts::WaiveAgreementForThisRun(false);
    ASSERT_TRUE(game.BootToFactory());
    game.Frames(30);
    // Dismissing the current panel takes the agreement from page 0 to page 1, and a second
    // dismissal takes it back; neither closes it.
    PanelManager::instance()->DismissCurrentPanel();
    EXPECT_TRUE(Shown(kAgreement + "/Background_1"));
    EXPECT_FALSE(Shown(kAgreement + "/Background_0"));
    PanelManager::instance()->DismissCurrentPanel();
    EXPECT_TRUE(Shown(kAgreement + "/Background_0"));
    EXPECT_EQ(Prefs::GetString(PlayerPrompts::kAgreementKey), "") << "nothing accepted";
    // Accepting on the second page counts as well.
    Panel()->Close();
    // Close has turned to the second page again, where this button lives.
    ASSERT_TRUE(game.Click(kAgreement + "/Background_1/AgreeBut"));
    EXPECT_FALSE(Shown(kAgreement));
    EXPECT_EQ(Prefs::GetString(PlayerPrompts::kAgreementKey), "1");
}

// A player from before the agreement, on a real settings file.
TEST(Agreement, DecliningAndQuittingEndsTheGameWithItsProgressSaved) {
    // Declared first so that it is destroyed last, after every store that uses the file inside it.
    store_test::TempFolder folder;
    const auto file = folder.path() / "scrapline.db";
    GameHarness::SaveReturningPlayer({0}, "5000000");
    std::map<std::string, std::string> saved;
    // The values are copied out before Prefs::Open below turns to the file, then written into that
    // store.
    for (const std::string& key : Prefs::Keys())
        if (!Prefs::GetString(key).empty()) saved[key] = Prefs::GetString(key);
    {
        platform::SettingsStore& disk = Prefs::Open(file);
        for (const auto& [key, value] : saved)
            disk.SetString(key, value);
        ASSERT_TRUE(disk.Save());
    }
    {
        GameHarness game(GameHarness::Options{.keepPrefs = true});
        PlayerPrompts::WaiveAgreementForThisRun(false);
        ASSERT_TRUE(game.BootToFactory());
        game.Frames(30);
        ASSERT_TRUE(Shown(kAgreement));
        // Differs from the 5000000 the player was saved with, so finding 7654321 in the file
        // proves that quitting wrote it.
        GameDataUtils::_currentMoney = BigInteger(7654321);
        ASSERT_TRUE(game.Click(kAgreement + "/Background_0/CloseButton"));
        EXPECT_TRUE(Shown(kAgreement + "/Background_1"));
        ASSERT_TRUE(game.Click(kAgreement + "/Background_1/ExitBut"));
        EXPECT_TRUE(platform::Engine::Get().quitRequested());
        EXPECT_TRUE(platform::Engine::Get().quitNotified());
    }
    // A separate store reads the file itself, so the checks see what reached the disk and not
    // values still held in memory.
    platform::SettingsStore disk(file);
    const auto user = nlohmann::json::parse(disk.GetString("UserData"));
    EXPECT_EQ(user.at("_currentMoney").get<std::string>(), "7654321");
    EXPECT_EQ(disk.GetString(PlayerPrompts::kAgreementKey), "") << "declined is not accepted";
    // Closed before the temporary folder is removed at the end of the test.
    Prefs::Close();
}

}  // namespace
