/*
 * Boots the whole game in the harness and checks its start-up from the loading scene to the first
 * frames of the factory. Each test runs frames until GameController's instance exists, which marks
 * the game scene as entered, and then reads what the start left in singletons and in Prefs. The
 * last two tests follow stored values: the offline stamp written by a quit, and the volume switch
 * read by the next start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Scene.h"
#include "core/SceneManager.h"
#include "core/World.h"
#include "factory/GameController.h"
#include "factory/LoadingScene.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "framework/MSoundManager.h"
#include "harness/GameHarness.h"
#include "store/Prefs.h"

using namespace platform;

TEST(StartUp, LoadingClimbsOnePercentAFrameIntoTheGameScene) {
    GameHarness game;
    std::vector<int> shown;
    // The callback is in place before Boot, so that the very first percentage is caught too.
    LoadingScene::onPercentage = [&](int p) { shown.push_back(p); };
    game.Boot();
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Loading");
    ASSERT_TRUE(game.RunUntil([] { return GameController::_instance != nullptr; }, 400));
    std::vector<int> expected;
    for (int p = 1; p <= 100; ++p)
        expected.push_back(p);
    // Comparing whole lists catches a skipped, repeated or swapped value: 1 to 100, once each, in
    // order.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    // The controller's start-up: atlases loaded, the monitor made, sounds in their table.
    auto* atlases = AtlasTextureManage::getInstance();
    ASSERT_NE(atlases, nullptr);
    EXPECT_TRUE(atlases->HasAtlas("TexturesOnLoad/BallImageGroup"));
    EXPECT_TRUE(atlases->HasAtlas("TexturesOnLoad/UITextureGroups"));
    EXPECT_NE(CommonWorkFlow::CommonFlowEventMonitor::_ins, nullptr);
    EXPECT_EQ(MSoundManager::soundDemoAudioDatas().size(), 10u);
    for (auto& [name, data] : MSoundManager::soundDemoAudioDatas())
        EXPECT_NE(data.audioclip, nullptr) << name;
    // The frame loop drives the scheduler: its index follows the frames.
    int before = GameController::_instance->logicLoopIndex();
    game.Frames(10);
    EXPECT_EQ(GameController::_instance->logicLoopIndex(), before + 10);
}

TEST(StartUp, QuitWritesTheOfflineStampAndFirstStartWritesNone) {
    GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.RunUntil([] { return GameController::_instance != nullptr; }, 400));
    game.Frames(5);
    EXPECT_FALSE(Prefs::HasKey("GatherImdex"));  // nothing until the first pause or quit
    game.Quit();
    EXPECT_FALSE(Prefs::GetString("GatherImdex").empty());
}

TEST(StartUp, FirstStartPlaysWithSoundAndLaterStartsKeepTheSwitch) {
    {
        // The inner block ends the first game before the second is built.
        GameHarness game;
        game.Boot();
        ASSERT_TRUE(game.RunUntil([] { return GameController::_instance != nullptr; }, 400));
        EXPECT_TRUE(MSoundManager::isAllVolumeOn());
        EXPECT_EQ(Prefs::GetFloat("GlobalVolume"), 1.0f);
    }
    // A stored 0 stands for sound off; keepPrefs lets the second harness start on the store as it
    // is here.
    Prefs::SetFloat("GlobalVolume", 0);
    GameHarness again(GameHarness::Options{.keepPrefs = true});
    again.Boot();
    ASSERT_TRUE(again.RunUntil([] { return GameController::_instance != nullptr; }, 400));
    EXPECT_FALSE(MSoundManager::isAllVolumeOn());
}
