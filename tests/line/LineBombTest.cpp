// A bomb car that touches something below the press's clip point blasts: every live vehicle at
// height 10 or less within its radius (itself included) pays 45 times its worth straight into
// the cash and leaves the line unsplit; live vehicles farther away are pushed away from it.
#include <gtest/gtest.h>

#include "framework/CEventMonitor.h"
#include "line/DivisionEffect.h"
#include "line/LineFixture.h"

namespace linetest {
namespace {

class LineBomb : public LineFixture {
  protected:
    void SetUp() override {
        Boot({0});
        ClearLine();
        HoldPressOpen();
        UncapExperience();
        GameDataUtils::_collectMoney = BigInteger(0);
        GameDataUtils::_currentMoney = BigInteger(0);
        CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
            "UpdateTextMoney",
            CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                [this](const std::string&, CommonWorkFlow::CEventObj*) { ++moneyTextUpdates_; }));
    }

    // A vehicle that floats where it is put and can be pushed, through anything in its way.
    ProductsBall* PlaceFloating(Vec3 at) {
        ProductsBall* b = Place(ProductsBallType::Bingger, at, false);
        b->Rig()->set_gravityScale(0);
        ColliderOf(b)->set_enabled(false);
        return b;
    }

    int moneyTextUpdates_ = 0;
};

TEST_F(LineBomb, TheBlastPaysTheVehiclesAroundItAndPushesTheOthersAway) {
    struct LevelCase {
        int gravityLevel;
        float impulse;
    } cases[] = {{0, 80}, {1, 91}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.gravityLevel);
        ClearLine();
        GameDataUtils::_currentMoney = BigInteger(0);
        moneyTextUpdates_ = 0;
        GameDataUtils::_PartsOptionData[7]._mPromotionLevel = c.gravityLevel;
        // The bomb rests against the open left plate, below the clip point.
        ProductsBall* bomb = Place(ProductsBallType::Bingger, {-1.85f, 4.8f, 0}, true);
        bomb->isBoom = true;
        bomb->PlaySpriteAnimation();
        ProductsBall* near = Place(ProductsBallType::Bingger, {-0.5f, 4.8f, 0}, true);
        ProductsBall* away = PlaceFloating({-1.85f, 6.9f, 0});
        ProductsBall* high = PlaceFloating({1.0f, 11.0f, 0});
        const BigInteger crushed = Crushed();
        const std::size_t effects0 = pool()._mDivisionEffect0._currentEntitysInWorld.size();
        const std::size_t effects1 = pool()._mDivisionEffect1._currentEntitysInWorld.size();
        // Placed later, it is not yet live when the bomb goes off.
        Frames(3);
        ProductsBall* fresh = Place(ProductsBallType::Bingger, {-1.0f, 4.0f, 0}, true);
        ASSERT_TRUE(RunUntilGone(bomb, 30));

        EXPECT_EQ(GameDataUtils::_currentMoney, Worth() * BigInteger(2 * 45));
        EXPECT_EQ(GameDataUtils::_collectMoney, BigInteger(0));
        EXPECT_EQ(GameDataUtils::_currentExp, BigInteger(0));
        EXPECT_EQ(Crushed() - crushed, BigInteger(1));
        EXPECT_GE(moneyTextUpdates_, 1);
        EXPECT_FALSE(near->IsRecycled());
        EXPECT_FALSE(bomb->isBoom);
        // Nothing was split.
        EXPECT_TRUE(pool().CurrentBallsInWorld1().empty());
        EXPECT_NEAR(At(fresh).y, 4.0f, 0.01f);
        EXPECT_TRUE(RunUntil([&] { return fresh->IsRecycled(); }, kLiveFrames));
        // The one beyond the radius flies straight away from the bomb (here: up).
        platform::Vec2 v = away->Rig()->velocity();
        EXPECT_TRUE(away->IsRecycled());
        EXPECT_NEAR(v.x, 0, 0.05f * c.impulse);
        EXPECT_NEAR(v.y, c.impulse / away->Rig()->mass(), 0.05f * c.impulse);
        // Above height 10 nothing happens.
        EXPECT_TRUE(high->IsRecycled());
        EXPECT_NEAR(high->Rig()->velocity().y, 0, 0.01f);
        // One burst at the bomb, one flying note per vehicle paid.
        EXPECT_EQ(pool()._mDivisionEffect0._currentEntitysInWorld.size(), effects0 + 1);
        EXPECT_EQ(pool()._mDivisionEffect1._currentEntitysInWorld.size(), effects1 + 2);
    }
}

TEST_F(LineBomb, ABombThatTouchesNothingSplitsAtTheLineLikeAnyVehicle) {
    ProductsBall* bomb = Place(ProductsBallType::Bingger, {0, 2.8f, 0}, true);
    bomb->isBoom = true;
    const BigInteger crushed = Crushed();
    ASSERT_TRUE(RunUntilGone(bomb, 30));
    EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(0));
    EXPECT_EQ(pool().CurrentBallsInWorld1().size(), 3u);
    EXPECT_EQ(Crushed() - crushed, BigInteger(1));
}

TEST_F(LineBomb, SpawnedVehiclesAreBombsWhileTheBombBuffRuns) {
    struct SpawnCase {
        const char* buff;
        float appear;
        bool bombs;
    } cases[] = {
        {"Bomb", 1.0f, true},
        {"Bomb", 0.0f, false},
        {"RareMetals", 1.0f, false},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(std::string(c.buff) + " " + std::to_string(c.appear));
        ClearLine();
        GameDataUtils::_AllBuffsList[3] = BaseBuff{60, c.buff, 0, false, 0};
        GameDataUtils::_randomContentSP.BombAppear = c.appear;
        for (int wave = 0; wave < 20; ++wave) {
            ProductsBall* car = map().CreateBallOnce();
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(car->isBoom, c.bombs);
            // Bombs are tinted; the others keep the colour they were made with.
            EXPECT_EQ(car->msprite()->color == car->normalColor, !c.bombs);
            pool().EnQueueProductToPool(ProductsBallType::Bingger, car);
            EXPECT_FALSE(car->isBoom);
            EXPECT_EQ(car->msprite()->color, car->normalColor);
        }
        Frames(1);
    }
}

}  // namespace
}  // namespace linetest
