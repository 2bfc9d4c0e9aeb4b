/*
 * Runs the atlas loader and the sound manager on a reset world, with preferences kept in memory
 * and resources read from a fixed root. Each test adds its component to a new game object, then
 * calls the class and judges it by returned sprites, warning counts, stored preferences or
 * effective volume. The sound table is reached through a static call and outlives the fixture, so
 * it is emptied after each test.
 */
#include <gtest/gtest.h>

#include "Platform.h"
#include "audio/AudioSystem.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/World.h"
#include "framework/AtlasTextureManage.h"
#include "framework/MSoundManager.h"
#include "render/Sprite.h"
#include "resources/Resources.h"
#include "store/Prefs.h"

using namespace platform;

namespace {

class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Prefs::UseMemory();
        Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
        RegisterPlatformTypes();
        audio.Open(false);
    }
    void TearDown() override {
        World::Reset();
        // Entries hold playback handles of this fixture's audio system, which is destroyed after
        // the test, so they must not reach the next one.
        MSoundManager::soundDemoAudioDatas().clear();
    }
    AudioSystem audio;
};

TEST_F(FrameworkTest, AtlasIsLoadedOnceAndMissingSpritesWarnEachTime) {
    GameObject::Create("Atlas")->AddComponent<AtlasTextureManage>();
    AtlasTextureManage* m = AtlasTextureManage::getInstance();
    ASSERT_NE(m, nullptr);
    m->LoadAtlasSprite("TexturesOnLoad/UITextureGroups");
    auto coin = m->LoadAtlasSprite("TexturesOnLoad/UITextureGroups", "icon_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin, m->LoadAtlasSprite("TexturesOnLoad/UITextureGroups", "icon_coin"));
    // The count may already be above zero, so only the difference is checked: two misses must add
    // 2, which shows a miss is not remembered.
    int warnings = Log::warningCount();
    EXPECT_EQ(m->LoadAtlasSprite("TexturesOnLoad/UITextureGroups", "nope"), nullptr);
    EXPECT_EQ(m->LoadAtlasSprite("TexturesOnLoad/UITextureGroups", "nope"), nullptr);
    EXPECT_EQ(Log::warningCount() - warnings, 2);
    // The sheet itself is in the array under its own name, and is not a sprite.
    EXPECT_EQ(m->LoadAtlasSprite("TexturesOnLoad/UITextureGroups", "sheet0"), nullptr);
    // A path with nothing under it is stored as an empty array.
    m->LoadAtlasSprite("TexturesOnLoad/Nothing");
    EXPECT_TRUE(m->HasAtlas("TexturesOnLoad/Nothing"));
    m->DeleteAtlas("TexturesOnLoad/Nothing");
    EXPECT_FALSE(m->HasAtlas("TexturesOnLoad/Nothing"));
}

TEST_F(FrameworkTest, SoundSwitchStoresItsStateAndMutesWhatPlays) {
    GameObject::Create("Sound")->AddComponent<MSoundManager>();
    ASSERT_EQ(MSoundManager::soundDemoAudioDatas().size(), 10u);
    EXPECT_TRUE(MSoundManager::isAllVolumeOn());  // fresh install: sound on
    MSoundManager::PlayMusic("BGM", 1);
    // The handle is copied once, so the later volume checks follow the same playback through
    // unmuting and muting.
    PlaybackHandle music = MSoundManager::soundDemoAudioDatas().at("BGM").audio;
    EXPECT_TRUE(audio.IsLooping(music));
    MSoundManager::OpenAllSound();
    EXPECT_TRUE(MSoundManager::isAllVolumeOn());
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(music), 1.0f);
    MSoundManager::StopAllSound();
    EXPECT_EQ(Prefs::GetFloat("GlobalVolume"), 0.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(music), 0.0f);
    // A button press while muted still plays, at a master volume of 0.
    MSoundManager::PlaySound("Button", 1);
    EXPECT_TRUE(audio.IsPlaying(MSoundManager::soundDemoAudioDatas().at("Button").audio));
}

}  // namespace
