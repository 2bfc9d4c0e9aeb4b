/*
 * Boots the game from a save that owns kind 0 and lets it run untouched for 3600 frames, then
 * expects money, experience and the crushed count to be above zero.
 */
#include <gtest/gtest.h>

#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"

namespace {

TEST(ReturningPlayer, TheLineEarnsFromAnOwnedKind) {
    GameHarness::SaveReturningPlayer({0}, "0");
    // The save has to be written before this line, and keepPrefs keeps it for the boot.
    GameHarness game(GameHarness::Options{.keepPrefs = true});
    ASSERT_TRUE(game.BootToFactory());
    ASSERT_FALSE(GameDataUtils::IsinGuidance);
    ASSERT_TRUE(GameDataUtils::_ballOptionData[0].IsUpgrades);
    game.Frames(60 * 60);
    EXPECT_GT(GameDataUtils::_collectMoney, BigInteger(0));
    EXPECT_GT(GameDataUtils::_currentExp, BigInteger(0));
    EXPECT_GT(GameDataUtils::_achievementBuriedPoint._CurshedNum, BigInteger(0));
}

}  // namespace
